/*
 * Shows a tip in a box and hides it after kShowTime, with a counter that leaves the hiding to the
 * latest tip's task.
 */
#include "games/brisko/game/TipLine.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace helvon::brisko {

void TipLine::Show(const std::string& tip) {
    if (!nameText || !box) return;
    nameText->SetText(tip);
    box->SetActive(true);
    ++shown_;
    StartTask(HideSoon());
}

Task TipLine::HideSoon() {
    // Taken before the wait: if tip 2 follows tip 1, the first task wakes with 1 against 2 and
    // hides nothing.
    const int mine = shown_;
    co_await Seconds(kShowTime);
    if (mine == shown_) box->SetActive(false);  // A later tip keeps the box for its own time.
}

REFLECT(TipLine, Component) {
    type.field("nameText", &TipLine::nameText, Content).field("box", &TipLine::box, Content);
}

}  // namespace helvon::brisko
