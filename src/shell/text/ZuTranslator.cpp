#include "shell/text/ZuTranslator.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "shell/config/AppConst.h"
#include "shell/text/TextFormat.h"
#include "shell/text/ZuTranslatorBehaviour.h"
#include "shell/util/ServiceField.h"

namespace helvon {
namespace {

constexpr char SPLIT_CHAR = '|';
constexpr int kFallbackLanguage = 1;
constexpr size_t kFieldsPerLanguage = 3;

struct Entry {
    std::string content;
    int fontSize = 0;
};

using Table = std::unordered_map<int, Entry>;

struct Translations : Service {
    OrderedMap<int, Table> tables;
    LanguageList mLanguageAddre;
    std::string AllContent;  // The file that was loaded last.
};

Translations& Loaded() {
    return World::Current().Get<Translations>();
}

void AddLine(Table& table, std::string_view line) {
    const size_t first = line.find(SPLIT_CHAR);
    const size_t last = line.rfind(SPLIT_CHAR);
    if (first == last) {
        Log::Error("翻译文本格式错误:{}", line);
        return;
    }
    const std::optional<int> id = ParseInt(line.substr(0, first));
    const std::optional<int> fontSize = ParseInt(line.substr(last + 1));
    if (!id) {
        Log::Error("翻译文本ID错误:{}", line);
    } else if (!fontSize) {
        Log::Error("翻译文本FontSize错误:{}", line);
    } else if (!table.emplace(*id, Entry{std::string(line.substr(first + 1, last - first - 1)), *fontSize}).second) {
        throw Error("the translation id {} occurs twice", *id);
    }
}

std::string Placeholder(int id) {
    return fmt::format("无此ID:{}", id);
}

}  // namespace

LanguageList ZuTranslator::LoadLanguageAddre(std::string_view text) {
    LanguageList languages;
    const std::vector<std::string> fields = Split(Trim(text), SPLIT_CHAR);
    for (size_t i = 0; i + kFieldsPerLanguage <= fields.size();) {
        const std::string& abbreviation = fields[i + 1];
        const std::string& name = fields[i + 2];
        if (fields[i].empty() || abbreviation.empty() || name.empty()) {
            ++i;
            continue;
        }
        if (const std::optional<int> id = ParseInt(fields[i])) languages.Set(abbreviation, {*id, abbreviation, name});
        i += kFieldsPerLanguage;
    }
    return Loaded().mLanguageAddre = languages;
}

int ZuTranslator::GetLanguageByAddre(std::string_view abbreviation) {
    const ZuTranslatorData* language = Loaded().mLanguageAddre.Find(std::string(Trim(abbreviation)));
    return language ? language->ID : kFallbackLanguage;
}

void ZuTranslator::LoadTranslates(int language, const std::string& text) {
    Loaded().AllContent = text;
    Table table;
    for (const std::string& line : Split(text, '\n')) {
        if (!line.empty()) AddLine(table, line);
    }
    Loaded().tables.Set(language, std::move(table));
}

std::string ZuTranslator::GetLanguageContent(int language, int id, const Arguments& arguments) {
    const Translations& loaded = Loaded();
    const Table* table = loaded.tables.Find(loaded.tables.Contains(language) ? language : kFallbackLanguage);
    if (!table) return Placeholder(id);
    const auto found = table->find(id);
    if (found == table->end()) {
        Log::Error("获取翻译失败，id:{},AllContent:{}", id, loaded.AllContent);
        return Placeholder(id);
    }

    const Entry& entry = found->second;
    std::string text = arguments ? FillPlaceholders(entry.content, *arguments) : entry.content;
    if (entry.fontSize != 0) text = fmt::format("<size={}>{}</size>", entry.fontSize, text);
    return Unescape(text);
}

std::string ZuTranslator::GetTranslateContent(int id, const Arguments& arguments) {
    return GetLanguageContent(AppConst::GetLanguage(), id, arguments);
}

void ZuTranslator::SetTranslateBehavior(Ref<SceneNode> label, int translateID) {
    if (!label || !label->GetComponent<Text>()) return;
    label->GetObject().GetOrAddComponent<ZuTranslatorBehaviour>()->SetTextID(translateID);
}

REFLECT(ZuTranslatorData) {
    type.constructor<>()
        .field("ID", &ZuTranslatorData::ID, Lua)
        .field("Abbr", &ZuTranslatorData::Abbr, Lua)
        .field("Name", &ZuTranslatorData::Name, Lua);
}

REFLECT(ZuTranslator) {
    ServiceField<&Translations::mLanguageAddre>(type, "mLanguageAddre");
    ServiceField<&Translations::AllContent>(type, "AllContent");
    type.method("LoadLanguageAddre", &ZuTranslator::LoadLanguageAddre, Lua)
        .method("GetLanguageByAddre", &ZuTranslator::GetLanguageByAddre, Lua)
        .method("LoadTranslates", &ZuTranslator::LoadTranslates, Lua)
        .method("GetLanguageContent", &ZuTranslator::GetLanguageContent, Lua)
        .defaults(Value::List())
        .method("GetTranslateContent", &ZuTranslator::GetTranslateContent, Lua)
        .defaults(Value::List())
        .method("SetTranslateBehavior", &ZuTranslator::SetTranslateBehavior, Lua)
        .method("RemoveTranslateBehavior", &ZuTranslator::RemoveTranslateBehavior, Lua);
}

}  // namespace helvon
