#include "shell/boot/TranslationFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/text/ZuTranslator.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

constexpr const char* LANGUAGECOUNTNAME = "language/langcount.txt";
constexpr const char* LANGUAGENAME = "language/lang_";

std::string ReadTranslationFile(const std::string& name) {
    const std::string copy = Util::DataPath() + name;
    if (FileExists(copy)) return Util::GetFileText(copy);

    std::string text;
    try {
        text = Util::GetFileText(Util::AppContentPath() + name);
    } catch (const Error& error) {
        // No copy is stored: an empty one would hide the real file at every later start.
        Log::Error("读取配置表出错，error:{}", error.what());
        return "";
    }
    ReplaceFile(copy, text);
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
