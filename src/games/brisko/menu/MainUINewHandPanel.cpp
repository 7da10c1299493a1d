#include "games/brisko/menu/MainUINewHandPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon::brisko {

void MainUINewHandPanel::ShowOrHideNewHand(bool show) {
    if (newHand) newHand->SetActive(show);
}

REFLECT(MainUINewHandPanel, Component) {
    type.field("newHand", &MainUINewHandPanel::newHand, Content)
        .method("ShowOrHideNewHand", &MainUINewHandPanel::ShowOrHideNewHand, Content);
}

}  // namespace helvon::brisko
