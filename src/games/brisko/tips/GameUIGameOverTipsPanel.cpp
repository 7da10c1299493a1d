/*
 * Shows the game-over tip for a set time, then moves on to the next window. ShowGameOver returns
 * at once and the rest runs as a task.
 */
#include "games/brisko/tips/GameUIGameOverTipsPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/game/windows/GameUISettleAccountPanel.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/tips/GameUITipsPanel.h"

namespace helvon::brisko {

// The link is made only if the tips panel is already set on the manager by this time.
void GameUIGameOverTipsPanel::OnCreate() {
    const GameUIManager* screens = GameUIManager::Instance();
    if (screens && screens->gameUITipsPanel)
        screens->gameUITipsPanel->gameUIGameOverTipsPanel = Ref<GameUIGameOverTipsPanel>(this);
}

void GameUIGameOverTipsPanel::ShowGameOver() {
    StartTask(GameOverSequence());
}

Task GameUIGameOverTipsPanel::GameOverSequence() {
    if (tip) tip->SetActive(true);
    co_await Seconds(kShowTime);
    if (tip) tip->SetActive(false);
    GameUIManager* screens = GameUIManager::Instance();
    // Read after the wait, so the choice follows the record as it stands then. Any number but 0
    // leads to the revive window.
    if (GlobalManager::Instance()->Record().currentGamingData.nowBackLifeUseNumberCurrentLevel != 0) {
        screens->ShowRevive();
    } else if (screens->gameUISettleAccountPanel) {
        screens->gameUISettleAccountPanel->ShowOrHideSettleAccount(true);
    }
}

REFLECT(GameUIGameOverTipsPanel, Component) {
    type.field("tip", &GameUIGameOverTipsPanel::tip, Content);
}

}  // namespace helvon::brisko
