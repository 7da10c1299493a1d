#include "engine/core/Files.h"
#include "fuzz/FuzzTarget.h"
#include "platform/SaveData.h"
#include "platform/Settings.h"

namespace helvon {

// A file of the save-data package as a kill, a full disk or a hand may have left it. Every key that could be read is
// read as each kind, and what was read is saved and read again as it was.
HELVON_FUZZ_TARGET(SaveDataPackage) {
    FuzzWorld();
    const std::string name = "fuzzed.txt";
    const std::string folder = Settings::Current().home + "/savedata";
    RemoveFolder(folder);
    MakeFolders(folder);
    WriteFile(folder + "/" + name, input);

    const SaveDataFile file = SaveDataFile::Open(name);
    SaveDataFile copy = SaveDataFile::Blank(name);
    std::vector<std::string> keys;
    // The keys are not listed by the package: the ones a game would ask for, and those that the input names.
    for (const char* key : {"", "0", "0number", "fiveCornersCountTag", "placedFrameTag", "IsValidTag"})
        keys.emplace_back(key);
    for (size_t at = input.find('"'); at != std::string_view::npos; at = input.find('"', at + 1)) {
        const size_t end = input.find('"', at + 1);
        if (end == std::string_view::npos) break;
        keys.emplace_back(input.substr(at + 1, end - at - 1));
        at = end;
    }
    for (const std::string& key : keys) {
        if (!file.Has(key)) continue;
        if (const std::optional<Placement> place = file.GetPlacement(key)) {
            copy.Set(key, *place);
        } else if (file.GetInt(key, 1) == file.GetInt(key, 2)) {
            copy.Set(key, file.GetInt(key));
        } else {
            copy.Set(key, file.GetString(key));
        }
    }
    copy.Save();
    const SaveDataFile again = SaveDataFile::Open(name);
    for (const std::string& key : keys) {
        if (copy.Has(key) != again.Has(key) || copy.GetInt(key, 1) != again.GetInt(key, 1) ||
            copy.GetString(key, "-") != again.GetString(key, "-"))
            FuzzFault("a saved key does not read back as it was written: " + key);
        const std::optional<Placement> before = copy.GetPlacement(key);
        const std::optional<Placement> after = again.GetPlacement(key);
        if (before.has_value() != after.has_value() ||
            (before && (before->position != after->position || before->scale != after->scale)))
            FuzzFault("a saved placement does not read back as it was written: " + key);
    }
}

}  // namespace helvon
