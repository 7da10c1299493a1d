#pragma once

// Every text that the player sees is a numbered entry of a language's table. A table's file has one entry to a line,
// "id|text|font size", where size 0 keeps the label's own; the language list is "id|abbreviation|name" for each
// language, with "|" between the languages too. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Boxing.h"
#include "engine/scene/SceneNode.h"

namespace helvon {

struct ZuTranslatorData {
    int ID = 0;
    std::string Abbr;
    std::string Name;
};

// By abbreviation.
using LanguageList = OrderedMap<std::string, ZuTranslatorData>;

struct ZuTranslator {
    // With a list, even an empty one, {0}, {1} and so on take its values. Without one, braces stay as they are.
    using Arguments = std::optional<Value::List>;

    static LanguageList LoadLanguageAddre(std::string_view text);
    // 1 for an unknown abbreviation.
    static int GetLanguageByAddre(std::string_view abbreviation);

    // A line that makes no sense is logged and passed over. A repeated id throws, and the older table stays.
    static void LoadTranslates(int language, const std::string& text);

    // A language without a table falls back to language 1. A missing id is logged and gives a placeholder text.
    static std::string GetLanguageContent(int language, int id, const Arguments& arguments = Value::List());
    static std::string GetTranslateContent(int id, const Arguments& arguments = Value::List());

    // Binds the object's text to the id, so that it follows changes of the language, or frees it again. Neither minds
    // a missing object or text.
    static void SetTranslateBehavior(Ref<SceneNode> label, int translateID);
    static void RemoveTranslateBehavior(Ref<SceneNode> label) { SetTranslateBehavior(label, -1); }
};

// The text of that id in the current language.
template <class... Args>
std::string Translate(int id, const Args&... arguments) {
    return ZuTranslator::GetTranslateContent(id, Value::List{Box(arguments)...});
}

}  // namespace helvon
