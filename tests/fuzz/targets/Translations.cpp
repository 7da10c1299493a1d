#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "fuzz/FuzzTarget.h"
#include "shell/text/ZuTranslator.h"

namespace helvon {

// A downloaded translation table, taken for the list of languages too. Every entry that it makes is then asked for,
// with arguments for its placeholders and without.
HELVON_FUZZ_TARGET(Translations) {
    FuzzWorld();
    constexpr int kLanguage = 2;
    ZuTranslator::LoadLanguageAddre(input);
    try {
        ZuTranslator::LoadTranslates(kLanguage, std::string(input));
    } catch (const Error&) {
        return;
    }
    for (const std::string& line : Split(input, '\n')) {
        const std::optional<int> id = ParseInt(line.substr(0, line.find('|')));
        if (!id) continue;
        ZuTranslator::GetLanguageContent(kLanguage, *id, Value::List{Box(7), Box(std::string("{0}")), Box(-1.5)});
        ZuTranslator::GetLanguageContent(kLanguage, *id, std::nullopt);
    }
}

}  // namespace helvon
