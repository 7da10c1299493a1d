#include "games/brisko/game/windows/GameUINewHandPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/game/windows/GameUIPausePanel.h"
#include "games/brisko/hub/GlobalManager.h"

namespace helvon::brisko {

void GameUINewHandPanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->gameUINewHandPanel = Ref<GameUINewHandPanel>(this);
}

void GameUINewHandPanel::ShowOnFirstGame() {
    // Once: a player who leaves the board without closing them has seen them all the same.
    GlobalManager* hub = GlobalManager::Instance();
    if (hub->Record().isFirstGame != 1) return;
    ShowOrHideNewHand(true);
    hub->Record().isFirstGame = 0;
    hub->SaveRecord();
}

void GameUINewHandPanel::ShowOrHideNewHand(bool show) {
    if (newHand) newHand->SetActive(show);
    // Rules read from the pause window go back to it, with the board still waiting.
    const GameUIManager* screens = GameUIManager::Instance();
    const bool paused = screens && screens->gameUIPausePanel && screens->gameUIPausePanel->pause &&
                        screens->gameUIPausePanel->pause->IsActiveSelf();
    GlobalManager::Instance()->StartOrPauseGame(!show && !paused);
}

void GameUINewHandPanel::OnCancelButtonClick() {
    ShowOrHideNewHand(false);
}

REFLECT(GameUINewHandPanel, Component) {
    type.field("newHand", &GameUINewHandPanel::newHand, Content)
        .method("ShowOrHideNewHand", &GameUINewHandPanel::ShowOrHideNewHand, Content)
        .method("OnCancelButtonClick", &GameUINewHandPanel::OnCancelButtonClick, Content);
}

}  // namespace helvon::brisko
