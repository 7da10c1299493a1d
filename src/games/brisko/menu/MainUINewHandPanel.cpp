/*
 * Registers the rules panel with the menu and switches its newHand object on or off; the panel
 * hides itself on start.
 */
#include "games/brisko/menu/MainUINewHandPanel.h"
#include "games/brisko/menu/MainUIManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon::brisko {

void MainUINewHandPanel::OnCreate() {
    if (MainUIManager* menu = MainUIManager::Instance()) menu->mainUINewHandPanel = Ref<MainUINewHandPanel>(this);
}

// Without a newHand object the call does nothing.
void MainUINewHandPanel::ShowOrHideNewHand(bool show) {
    if (newHand) newHand->SetActive(show);
}

REFLECT(MainUINewHandPanel, Component) {
    type.field("newHand", &MainUINewHandPanel::newHand, Content)
        .method("ShowOrHideNewHand", &MainUINewHandPanel::ShowOrHideNewHand, Content);
}

}  // namespace helvon::brisko
