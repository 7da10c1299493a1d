#include "games/brisko/tips/TipLine.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace helvon::brisko {

void TipLine::ShowTips(const std::string& content) {
    // One tip at a time, for its whole time: a tip that comes while another shows is dropped.
    if (!nameText || !box || box->IsActiveSelf()) return;
    nameText->SetText(content);
    box->SetActive(true);
    StartTask(HideSoon());
}

Task TipLine::HideSoon() {
    co_await Seconds(kShowTime);
    box->SetActive(false);
}

REFLECT(TipLine, Component) {
    type.field("nameText", &TipLine::nameText, Content).field("box", &TipLine::box, Content);
}

}  // namespace helvon::brisko
