/*
 * Stores the app's small settings as one JSON file and keeps a copy of them in memory. The public
 * functions convert between plain types and Value and go through Store, whose service loads the
 * file when it is created. Reads come from memory; a change rewrites the whole file at once, so no
 * separate save is needed. CheckHome tests the folders without touching the store.
 */
#include "platform/Preferences.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace helvon {
namespace {

std::string FilePath() {
    return Settings::Current().home + "/prefs.json";
}

void CheckFolder(const std::string& folder, std::string_view what) {
    try {
        MakeFolders(folder);
    } catch (const Error& error) {
        throw Error("The {} {} cannot be made: {}", what, folder, error.what());
    }
    // A folder that exists already can still be closed to writing, so making it is not proof
    // enough.
    if (access(folder.c_str(), W_OK) != 0) {
        throw Error("The {} {} cannot be written: {}", what, folder, std::generic_category().message(errno));
    }
}

class PreferenceFile : public Service {
public:
    using Entries = OrderedMap<std::string, Value>;

    PreferenceFile() : path_(FilePath()) {
        if (!FileExists(path_)) return;
        // Read outside the try: a file that cannot be read raises its error and is not treated as
        // damaged.
        const std::string text = ReadFile(path_);
        try {
            entries_ = Unbox<Entries>(ParseJson(text));
        } catch (const Error& error) {
            // Moved aside, because the next change would otherwise write over it. The store goes
            // on with no entries.
            const std::string kept = path_ + ".damaged";
            RenameFile(path_, kept);
            Log::Warning("{} is damaged and has been kept as {}: {}", path_, kept, error.what());
        }
    }

    Value Get(const std::string& key) const {
        const Value* value = entries_.Find(key);
        return value ? *value : Value();
    }

    // Nil removes the key.
    void Set(const std::string& key, const Value& value) {
        // Works on a copy, so that Replace can compare the new state with the old one and a failed
        // write leaves the old one in force.
        Entries changed = entries_;
        if (value.IsNil()) {
            changed.Erase(key);
        } else {
            changed.Set(key, value);
        }
        Replace(std::move(changed));
    }

    void Replace(Entries entries) {
        const std::string text = ToJson(entries);
        // An equal text skips the write, as when a key gets the value it has or a missing key is
        // deleted. The entries change after the file does: if the write throws, memory still holds
        // the earlier state.
        if (text != ToJson(entries_)) ReplaceFile(path_, text);
        entries_ = std::move(entries);
    }

private:
    std::string path_;
    Entries entries_;
};

PreferenceFile& Store() {
    return World::Current().Get<PreferenceFile>();
}

}  // namespace

// A value of another type gives the fallback, as a missing key does; nothing is converted.
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Value value = Store().Get(key);
    return value.GetTag() == Value::Tag::String ? value.AsString() : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Value value = Store().Get(key);
    // An integer outside the range of int gives the fallback and is not cut short: 3000000000 is
    // one such value.
    const bool fits = value.GetTag() == Value::Tag::Integer && std::in_range<int>(value.AsInteger());
    return fits ? static_cast<int>(value.AsInteger()) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Value value = Store().Get(key);
    // Asks for a number and not for one tag, unlike GetInt. A stored string gives the fallback.
    return value.IsNumber() ? static_cast<float>(value.AsNumber()) : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Store().Set(key, value);
}

void Preferences::SetInt(const std::string& key, int value) {
    Store().Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Store().Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    // The empty braces make a nil value, which Set takes as a removal.
    Store().Set(key, {});
}

void Preferences::DeleteAll() {
    // Clears the entries and leaves a file with an empty map if there were any before.
    Store().Replace({});
}

bool Preferences::HasKey(const std::string& key) {
    return !Store().Get(key).IsNil();
}

void Preferences::CheckHome() {
    const Settings& settings = Settings::Current();
    CheckFolder(settings.home, "home folder");
    // Tested after the home folder is known to exist and before the data folder is made. Each
    // failure throws with a message that names the path.
    if (FolderExists(FilePath())) throw Error("{} is a folder, where the preferences should be kept", FilePath());
    CheckFolder(settings.DataFolder(), "data folder");
}

// The defaults let a script leave out the fallback: it is then "", 0 or 0.0. CheckHome is not
// offered to scripts.
REFLECT(Preferences) {
    type.method("GetString", &Preferences::GetString, Lua)
        .defaults("")
        .method("GetInt", &Preferences::GetInt, Lua)
        .defaults(0)
        .method("GetFloat", &Preferences::GetFloat, Lua)
        .defaults(0.0F)
        .method("SetString", &Preferences::SetString, Lua)
        .method("SetInt", &Preferences::SetInt, Lua)
        .method("SetFloat", &Preferences::SetFloat, Lua)
        .method("DeleteKey", &Preferences::DeleteKey, Lua)
        .method("DeleteAll", &Preferences::DeleteAll, Lua)
        .method("HasKey", &Preferences::HasKey, Lua);
}

}  // namespace helvon
