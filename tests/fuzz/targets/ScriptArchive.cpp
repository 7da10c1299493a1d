#include "updater/ScriptArchive.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/FuzzTarget.h"
#include "support/Paths.h"
#include "support/Stepping.h"

namespace helvon {
namespace {

Task Unpack(std::string archive, std::string folder, bool* done) {
    co_await UnzipWithPath(std::move(archive), std::move(folder));
    *done = true;
}

}  // namespace

// The archive of Lua scripts, unpacked into a folder of its own. Nothing may be written beside that folder.
HELVON_FUZZ_TARGET(ScriptArchive) {
    FuzzWorld();
    static const Ref<Component> host = SceneObject::Create("Unpacking")->AddComponent<Component>();
    const TemporaryFolder folder;
    WriteFile(folder / "scripts.zip", input);
    MakeFolders(folder / "data/lua");
    bool done = false;
    host->StartTask(Unpack(folder / "scripts.zip", folder / "data/lua", &done));
    if (!StepFramesUntil([&] { return done; }, 600)) FuzzFault("the unpacking never ended");
    for (const std::string& file : ListFiles(folder.Path()))
        if (file != "scripts.zip" && !file.starts_with("data/lua/")) FuzzFault("an entry was written outside: " + file);
}

}  // namespace helvon
