#pragma once

// The save-data package: tagged values kept in named files below <home>/savedata/. A file is read whole when opened
// and written whole, in one step, when saved, so a kill leaves every key of it as it was or as it became. A file
// that cannot be read is kept beside under another name, logged, and taken as missing. Main thread only.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace helvon {

// Where an object stands, as the package keeps it.
struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
};

class SaveDataFile {
public:
    using Value = std::variant<int, std::string, Placement>;

    // An empty file when there is none under that name yet. The name may not leave the folder.
    static SaveDataFile Open(const std::string& name);
    // An empty file that replaces the one of that name when it is saved; the old one is not read.
    static SaveDataFile Blank(const std::string& name);
    static bool Exists(const std::string& name);

    bool Existed() const { return existed_; }
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    size_t KeyCount() const { return values_.size(); }

    // A key that is missing, or holds a value of another kind, gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    std::optional<Placement> GetPlacement(const std::string& key) const;

    // Setting a key again replaces its value in place; a new key goes to the end.
    void Set(const std::string& key, Value value);

    // Writes every key in one step. Throws when the file cannot be written; the old one then stays.
    void Save() const;

private:
    explicit SaveDataFile(std::string path) : path_(std::move(path)) {}
    const Value* Find(const std::string& key) const;

    std::string path_;
    bool existed_ = false;
    std::vector<std::pair<std::string, Value>> values_;
};

}  // namespace helvon
