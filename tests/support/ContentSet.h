#pragma once

#include <map>
#include <string>

namespace helvon {

// One version of downloadable content, made by hand. Its Lua game checks that every file and script is of this
// version, and prints "game <version> is whole" or "game <version> is broken".
struct ContentSet {
    // The files "data/1" and so on. Each has the same size in every version, and every third the same bytes.
    static ContentSet Numbered(const std::string& version, int fileCount);

    // Writes the files, the script archive, the bundle manifest, "files.txt" and "Res.txt".
    void Publish(const std::string& folder) const;
    // The same, beside this build's launcher and language files.
    void Package(const std::string& folder) const;

    std::string version;
    std::map<std::string, std::string> files;
    int extraScripts = 0;
    bool checksFiles = true;
    std::string onStart;  // Lua that runs after the check.
};

// Chooses the language of that code, "en" or "cn", so that the launcher does not ask.
void ChooseLanguageIn(const std::string& home, const std::string& code = "en");

}  // namespace helvon
