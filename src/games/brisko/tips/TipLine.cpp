#include "games/brisko/tips/TipLine.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace helvon::brisko {

void TipLine::Show(const std::string& tip) {
    // One tip at a time, for its whole time: a tip that comes while another shows is dropped.
    if (!nameText || !box || box->IsActiveSelf()) return;
    nameText->SetText(tip);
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
