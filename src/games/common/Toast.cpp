#include "games/common/Toast.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace helvon {

void Toast::Display(const std::string& tip) {
    if (tip.empty()) return Log::Warning(" tip string is null");
    PlayClick();
    _tipText->SetText(tip);
    GetObject().SetActive(true);
    StartTask(HideSoon());
}

Task Toast::HideSoon() {
    constexpr double kShowTime = 0.6;
    co_await Seconds(kShowTime);
    GetObject().SetActive(false);
}

REFLECT(Toast, Component) {
    type.field("_tipText", &Toast::_tipText, Content);
}

}  // namespace helvon
