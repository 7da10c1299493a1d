#include "shell/text/ZuStringLimit.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/InputField.h"
#include "shell/util/ValueText.h"

namespace helvon {
namespace {

constexpr char16_t kFirstWideCharacter = 128;

}  // namespace

void ZuStringLimit::OnStart() {
    target = GetComponent<InputField>();
}

void ZuStringLimit::OnLateUpdate() {
    if (!target) return;
    const std::string text = target->GetText();
    int textLength = 0;
    int needCut = 0;
    GetTextLength(text, textLength, needCut);
    if (textLength > characterLimit) target->SetText(std::string(Utf16Prefix(text, needCut)));
}

void ZuStringLimit::GetTextLength(const std::string& text, int& textLength, int& needCut) const {
    // A measure that raises is logged and stands aside for the default one.
    Value::List results;
    try {
        results = mLuaF.CallWith(BoxAll(text, characterLimit));
    } catch (const std::exception& error) {
        if (!mMeasureRaised) Log::Exception(error, Path());
        mMeasureRaised = true;
    }
    if (results.size() == 2) {
        const std::optional<int> length = ParseInt(ToText(results[0]));
        const std::optional<int> cut = ParseInt(ToText(results[1]));
        if (length && cut) {
            textLength = *length;
            needCut = *cut;
            return;
        }
    }
    DefaultLimit(text, characterLimit, textLength, needCut);
}

void ZuStringLimit::DefaultLimit(const std::string& text, int limit, int& textLength, int& needCut) const {
    textLength = 0;
    needCut = 0;
    for (const char16_t unit : ToUtf16(text)) {
        textLength += unit < kFirstWideCharacter ? 1 : 2;
        if (textLength <= limit) ++needCut;
    }
}

REFLECT(ZuStringLimit, Component) {
    type.field("target", &ZuStringLimit::target, Lua)
        .field("characterLimit", &ZuStringLimit::characterLimit, Content | Lua)
        .method("AddLimitFunc", &ZuStringLimit::AddLimitFunc, Lua)
        .method("GetTextLength", &ZuStringLimit::GetTextLength, Lua)
        .method("DefaultLimit", &ZuStringLimit::DefaultLimit, Lua);
}

}  // namespace helvon
