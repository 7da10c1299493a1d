/*
 * Makes a version of the downloadable content: data files, a Lua archive that checks them, a
 * bundle manifest and the list with their checksums. The checksums of the data files are written
 * into the archive's Main.lua, so the game itself can tell whether an update mixed two versions.
 */
#include "support/ContentSet.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "support/Paths.h"
#include "tools/pack/BundleWriter.h"
#include "tools/pack/ScriptArchive.h"

namespace helvon {
namespace {

// The three arguments must be true, false and false. `whole` cannot become true again after one
// mismatch. Names such as `version` and `checksums` are globals that the generated Main.lua sets.
constexpr const char* kGame = R"(
Game = {}
UIManager = { DestroyTotal = function() print("panels destroyed") end }
function Game.OnInitOK(...)
    local whole = table.concat({ tostring((...)), tostring((select(2, ...))), tostring((select(3, ...))) }) == "truefalsefalse"
    for name, md5 in pairs(checksums) do
        whole = whole and Util.ZuMD5File(Util.GetRelativePath(GameManager.IsOutside(name)) .. name) == md5
    end
    for i = 1, extraScripts do whole = whole and require("Data/Script" .. i) == version end
    print("game " .. version .. (whole and " is whole" or " is broken"))
    OnStart()
end)";

constexpr const char* kNetwork = R"(
Network = { Start = function() end, Unload = function() print("network unloaded") end })";

// Doubled braces are how fmt writes a single one, so the script gets `checksums = {}`. Names and
// the version go between single quotes unescaped and must not contain any.
std::string ArchiveOf(const ContentSet& set) {
    std::string main = fmt::format(
        "version = '{}' extraScripts = {} checksums = {{}}\nfunction Main() end\nfunction OnStart() {} end\n",
        set.version, set.extraScripts, set.onStart);
    for (const auto& [name, bytes] : set.files) {
        if (set.checksFiles) main += fmt::format("checksums['{}'] = '{}'\n", name, Md5::Of(bytes));
    }
    std::vector<PlainFile> scripts{{"Main.lua", main}, {"Logic/Game.lua", kGame}, {"Logic/Network.lua", kNetwork}};
    for (int i = 1; i <= set.extraScripts; ++i)
        scripts.push_back({fmt::format("Data/Script{}.lua", i), fmt::format("return '{}'", set.version)});
    return WriteScriptArchive(scripts);
}

std::string EmptyBundleManifest() {
    BundleWriter bundle(BundleManifest::kBundleName);
    bundle.AddDescribed({BundleManifest::kAssetName, "BundleManifest"}, Value::Map());
    return bundle.Finish();
}

}  // namespace

// For version "2", data/1 is "2" and 100 letters, 101 bytes, while data/3 is "-" and 300 letters,
// the same in any version. Sizes agree between versions whose names are equally long.
ContentSet ContentSet::Numbered(const std::string& version, int fileCount) {
    ContentSet set{version};
    for (int i = 1; i <= fileCount; ++i)
        set.files[fmt::format("data/{}", i)] = (i % 3 == 0 ? "-" : version) + std::string(i * 100, 'x');
    return set;
}

// A manifest or lua.zip given in `files` takes the place of the generated one, so no name is
// listed twice. Nothing is deleted: a file left from an earlier version stays in the folder, but
// off the list.
void ContentSet::Publish(const std::string& folder) const {
    std::string list;
    const auto add = [&](const std::string& name, const std::string& bytes) {
        WriteFile(folder + "/" + name, bytes);
        list += fmt::format("{}|{}|{}\n", name, Md5::Of(bytes), bytes.size());
    };
    if (!files.contains(BundleManifest::kBundleName)) add(BundleManifest::kBundleName, EmptyBundleManifest());
    if (!files.contains("lua.zip")) add("lua.zip", ArchiveOf(*this));
    for (const auto& [name, bytes] : files) add(name, bytes);
    WriteFile(folder + "/files.txt", list);
    WriteFile(folder + "/Res.txt", version);
}

void ContentSet::Package(const std::string& folder) const {
    // Creating a link fails where one already exists, so a folder that was packaged before has to
    // go first.
    RemoveFolder(folder);
    Publish(folder);
    for (const std::string name : {Assets::kBuiltIn, "language"}) {
        std::filesystem::create_symlink(BuildFolder() + "/content/packaged/" + name, folder + "/" + name);
    }
}

// Any code but "cn" chooses "1". The file is written whole, so other saved preferences are lost:
// call this before the app has run.
void ChooseLanguageIn(const std::string& home, const std::string& code) {
    const char* choice = code == "cn" ? "2" : "1";
    WriteFile(home + "/prefs.json",
              R"({"HAS_CHOOSE_LANGUAGE": "true", "ChooseLanguage": ")" + std::string(choice) + R"("})");
}

}  // namespace helvon
