#include "shell/boot/TranslationFiles.h"

#include <algorithm>

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/text/ZuTranslator.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

constexpr const char* LANGUAGECOUNTNAME = "language/langcount.txt";
constexpr const char* LANGUAGENAME = "language/lang_";

// Holds the checksum of a copy as it was taken from the package.
std::string StampOf(const std::string& copy) {
    return copy + ".packaged";
}

// A copy that no download has replaced must not hide the texts of a newer package.
bool IsOutdated(const std::string& copy, const std::string& packaged) {
    if (!FileExists(StampOf(copy)) || !FileExists(packaged)) return false;
    const std::string stamp = ReadFile(StampOf(copy));
    return stamp != Md5::Of(Util::GetFileText(packaged)) && stamp == Md5::OfFile(copy);
}

// Whether a language list names a language, or a table holds a text: a copy from which nothing loads is damaged, and
// counts as absent.
bool ListsLanguages(const std::string& text) {
    return !ZuTranslator::LoadLanguageAddre(text).empty();
}

bool HoldsTexts(const std::string& text) {
    return std::ranges::any_of(Split(text, '\n'), [](const std::string& line) {
        const std::vector<std::string> fields = Split(line, '|');
        return fields.size() >= 3 && ParseInt(fields.front()) && ParseInt(Trim(fields.back()));
    });
}

// A copy that was taken from the package and has changed since is damaged, unless a download that the local
// manifest records has replaced it.
bool HasChanged(const std::string& copy, const std::string& name) {
    if (!FileExists(StampOf(copy))) return false;
    const std::string checksum = Md5::OfFile(copy);
    if (ReadFile(StampOf(copy)) == checksum) return false;
    const std::string manifest = Util::DataPath() + "files.txt";
    return !FileExists(manifest) || !Contains(ReadFile(manifest), name + "|" + checksum + "|");
}

std::string ReadTranslationFile(const std::string& name, bool (*isUsable)(const std::string& text)) {
    const std::string copy = Util::DataPath() + name;
    const std::string packaged = Util::AppContentPath() + name;
    if (FileExists(copy) && !IsOutdated(copy, packaged)) {
        std::string text = Util::GetFileText(copy);
        if (!FileExists(packaged) || (isUsable(text) && !HasChanged(copy, name))) return text;
        Log::Warning("{} is damaged: the packaged one takes its place", copy);
    }

    std::string text;
    try {
        text = Util::GetFileText(packaged);
    } catch (const Error& error) {
        // No copy is stored: an empty one would hide the real file at every later start.
        Log::Error("读取配置表出错，error:{}", error.what());
        return "";
    }
    ReplaceFile(copy, text);
    WriteFile(StampOf(copy), Md5::Of(text));
    return text;
}

}  // namespace

void LoadTranslateConfig() {
    const LanguageList languages =
        ZuTranslator::LoadLanguageAddre(ReadTranslationFile(LANGUAGECOUNTNAME, &ListsLanguages));
    MainUIManager::SetLanuageData(languages);
    for (const auto& [abbreviation, language] : languages) {
        ZuTranslator::LoadTranslates(
            language.ID, ReadTranslationFile(fmt::format("{}{}.txt", LANGUAGENAME, language.ID), &HoldsTexts));
    }
}

}  // namespace helvon
