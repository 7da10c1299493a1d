#include "shell/text/ZuLanguageSetting.h"

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Text.h"
#include "shell/config/AppConst.h"
#include "shell/util/Util.h"
#include "shell/util/ValueText.h"

namespace helvon {
namespace {

struct LuaLabels : Service {
    OrderedMap<int, Ref<ZuLanguageSetting>> byTextId;
};

auto& Registered() {
    return World::Current().Get<LuaLabels>().byTextId;
}

Value::List AskLua(const char* function, int id) {
    return Util::CallMethod("TranslateTool", function, {id});
}

}  // namespace

void ZuLanguageSetting::OnStart() {
    if (!GetComponent<Text>()) {
        Log::Error("该物体没有Text组件");
        return;
    }
    SetText();
    // The label of a panel that was closed must not keep the place from that of the reopened one.
    Ref<ZuLanguageSetting>& first = Registered()[TextId];
    if (!first) first = this;
}

void ZuLanguageSetting::ChangeLanguage(int language) {
    AppConst::SetLanguage(language);
    ChangeAlltext();
}

void ZuLanguageSetting::ChangeAlltext() {
    for (const int id : Registered().Keys()) {
        if (const Ref<ZuLanguageSetting> label = Registered()[id]) {
            label->SetText();
        } else {
            Registered().Erase(id);
        }
    }
}

std::string ZuLanguageSetting::GetText(int id) {
    const Value::List results = AskLua("GetText", id);
    if (!results.empty() && !results.front().IsNil()) return ToText(results.front());
    Log::Error("获取翻译文字异常{}:{}", results.empty() ? 1 : 2, id);
    return "";
}

void ZuLanguageSetting::SetText() {
    const Value::List text = AskLua("GetText", TextId);
    if (text.empty() || text.front().IsNil()) {
        Log::Error("获取翻译文字内容异常:{}", TextId);
        return;
    }
    auto& label = RequireComponent<Text>();
    label.SetText(ToText(text.front()));

    const std::optional<int> size = AskNumber("GetTextFontSize", "获取翻译文字大小异常:", "的字体大小非数字>");
    if (!size) return;
    if (*size > 0) label.SetFontSize(*size);

    const int offset = AskNumber("GetTextFontOffset", "获取翻译文字偏移量异常:", "的偏移量非数字>").value_or(0);
    GetTransform().SetAnchoredPosition(GetTransform().AnchoredPosition() + Vector2{static_cast<float>(offset), 0});
}

std::optional<int> ZuLanguageSetting::AskNumber(const char* function, const char* whenMissing,
                                                const char* whenNotANumber) const {
    const Value::List results = AskLua(function, TextId);
    if (results.empty()) {
        Log::Error("{}{}", whenMissing, TextId);
        return std::nullopt;
    }
    try {
        return Util::Int(results.front());
    } catch (const Error&) {
        Log::Error("翻译表ID:{}{}{}", TextId, whenNotANumber, ToText(results.front()));
        return 0;
    }
}

REFLECT(ZuLanguageSetting, Component) {
    type.field("TextId", &ZuLanguageSetting::TextId, Content | Lua)
        .method("ChangeLanguage", &ZuLanguageSetting::ChangeLanguage, Lua)
        .method("GetText", &ZuLanguageSetting::GetText, Lua);
}

}  // namespace helvon
