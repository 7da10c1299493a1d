#pragma once

// The preference store: one flat JSON object in <home>/prefs.json. A change is on disk before its setter returns. A
// file that cannot be understood is kept beside as prefs.json.damaged, and the store starts empty. A getter gives its
// fallback for a key that is missing or holds another kind of value. Main thread only.

#include <string>

namespace helvon {

struct Preferences {
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);

    // These throw when the file cannot be written, and the store then stays as it was.
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static bool HasKey(const std::string& key);

    // Throws, with the cause, when the home folder of the settings cannot keep the preferences, or the data folder in
    // it the content: one cannot be made or written, or the file's place is taken by a folder. Nothing that the
    // player does could be kept then, nor an update.
    static void CheckHome();
};

}  // namespace helvon
