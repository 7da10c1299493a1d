/*
 * Opens the pause window when the corner button is pressed; despite the method's name the scene is
 * not left here, and without a pause panel the press does nothing.
 */
#include "games/brisko/game/GameUIReturnPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/game/windows/GameUIPausePanel.h"

namespace helvon::brisko {

void GameUIReturnPanel::OnReturnMainSceneButtonClick() {
    const GameUIManager* screens = GameUIManager::Instance();
    if (screens && screens->gameUIPausePanel) screens->gameUIPausePanel->ShowOrHidePause(true);
}

REFLECT(GameUIReturnPanel, Component) {
    type.method("OnReturnMainSceneButtonClick", &GameUIReturnPanel::OnReturnMainSceneButtonClick, Content);
}

}  // namespace helvon::brisko
