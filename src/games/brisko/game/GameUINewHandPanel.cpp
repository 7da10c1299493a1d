/*
 * Shows the beginner's window on the first game and holds the board while it is open; closing it
 * clears the first-game mark and saves the record.
 */
#include "games/brisko/game/GameUINewHandPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/brisko/hub/GlobalManager.h"

namespace helvon::brisko {

void GameUINewHandPanel::ShowOnFirstGame() {
    if (GlobalManager::Instance()->Record().isFirstGame == 1) ShowOrHideNewHand(true);
}

void GameUINewHandPanel::ShowOrHideNewHand(bool show) {
    // While this is false the board ignores presses, so hiding the window is also what lets play
    // begin.
    GlobalManager::Instance()->IsStartOrPause = !show;
    if (newHand) newHand->SetActive(show);
}

void GameUINewHandPanel::OnCancelButtonClick() {
    ShowOrHideNewHand(false);
    GlobalManager* hub = GlobalManager::Instance();
    if (hub->Record().isFirstGame == 0) return;
    hub->Record().isFirstGame = 0;
    hub->SaveRecord();
}

REFLECT(GameUINewHandPanel, Component) {
    type.field("newHand", &GameUINewHandPanel::newHand, Content)
        .method("ShowOrHideNewHand", &GameUINewHandPanel::ShowOrHideNewHand, Content)
        .method("OnCancelButtonClick", &GameUINewHandPanel::OnCancelButtonClick, Content);
}

}  // namespace helvon::brisko
