#pragma once

// A game's player records: one JSON file for each account, at <data folder>/<game folder>/<account>/ACCOUNT.data.
// A save replaces its file in one step, so a kill or a full disk leaves the old record or the new one.

#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/Json.h"

namespace helvon {

// Account ids come from outside. One that could lead out of its folder is escaped; any other stays as it is.
std::string AccountFolderName(const std::string& account);

// Renames a save that cannot be read, so that nothing overwrites it, and logs why. Says whether it could.
bool KeepDamagedSave(const std::string& path, const std::string& cause);

class SaveFile {
public:
    static constexpr const char* PLAYER_DATA_NAME = "ACCOUNT.data";

    explicit SaveFile(std::string gameFolder) : gameFolder_(std::move(gameFolder)) {}

    std::string Folder(const std::string& account) const;
    std::string Path(const std::string& account) const { return Folder(account) + "/" + PLAYER_DATA_NAME; }

    // Keys that the file lacks take their values from `fresh`. Gives nothing when the player has to start anew: there
    // is no file, or it could not be read and has been kept beside.
    template <class Record>
    std::optional<Record> Load(const std::string& account, const Record& fresh) {
        std::optional<Record> record;
        Read(account, [&](const std::string& text) { record = FromJson(text, fresh); });
        return record;
    }

    // Writes nothing for an empty account. A failure is logged.
    template <class Record>
    void Save(const std::string& account, const Record& record) const {
        Write(account, ToJson(record));
    }

private:
    void Read(const std::string& account, const std::function<void(const std::string&)>& parse);
    void Write(const std::string& account, const std::string& text) const;

    std::string gameFolder_;
    std::string protectedPath_;  // Of a damaged save that could not be moved.
};

}  // namespace helvon
