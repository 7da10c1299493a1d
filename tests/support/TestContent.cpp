/*
 * Builds a content source in a temporary folder and packs it into "out" beside that source, so the
 * output never mixes with the input.
 */
#include "support/TestContent.h"

#include "engine/core/Files.h"
#include "tools/pack/Pack.h"

namespace helvon {

TestContent::TestContent() {
    const std::string kit = SourceFolder() + "/content/kit/";
    for (const std::string& file : ListFiles(kit)) {
        // ListFiles gives paths relative to the kit.
        if (!file.starts_with("gallery/") && file != "resources.lua") Write("kit/" + file, ReadFile(kit + file));
    }
    Write("game/folder.lua", "return {}");
}

void TestContent::Write(const std::string& path, std::string_view text) const {
    WriteFile(folder_ / ("source/" + path), text);
}

void TestContent::Pack(const std::string& cache) const {
    helvon::Pack({folder_ / "source", Out(), cache});
}

}  // namespace helvon
