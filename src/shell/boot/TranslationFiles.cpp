#include "shell/boot/TranslationFiles.h"

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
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

std::string ReadTranslationFile(const std::string& name) {
    const std::string copy = Util::DataPath() + name;
    const std::string packaged = Util::AppContentPath() + name;
    if (FileExists(copy) && !IsOutdated(copy, packaged)) return Util::GetFileText(copy);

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
    const LanguageList languages = ZuTranslator::LoadLanguageAddre(ReadTranslationFile(LANGUAGECOUNTNAME));
    MainUIManager::SetLanuageData(languages);
    for (const auto& [abbreviation, language] : languages) {
        ZuTranslator::LoadTranslates(language.ID,
                                     ReadTranslationFile(fmt::format("{}{}.txt", LANGUAGENAME, language.ID)));
    }
}

}  // namespace helvon
