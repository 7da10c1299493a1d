/*
 * Gathers the scripts into one map of archive names, adds the bundles built from the same bytes,
 * and zips it all. The bundles are finished after the loop, once they have all their scripts.
 */
#include "tools/pack/ScriptArchive.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "tools/pack/BundleWriter.h"
#include "tools/pack/ZipWriter.h"

namespace helvon {

std::string WriteScriptArchive(const std::vector<PlainFile>& scripts) {
    std::map<std::string, std::string> entries;
    std::map<std::string, BundleWriter> bundles;
    for (const PlainFile& script : scripts) {
        const std::string path = "lua/" + script.name;
        entries[path] = script.bytes;
        // Adds an empty entry for each parent folder: "lua/Logic/Game.lua" gives "lua/" and
        // "lua/Logic/".
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
            entries.try_emplace(path.substr(0, slash + 1));
        }
        const std::string bundle = "lua/" + ToLower(ReplaceAll(ParentFolder(path), "/", "_")) + ".orrin3d";
        bundles.try_emplace(bundle, bundle).first->second.Add({FileName(path), "TextAsset", ".bytes"}, script.bytes);
    }
    for (auto& [name, bundle] : bundles) entries[name] = bundle.Finish();
    return WriteZip(entries);
}

}  // namespace helvon
