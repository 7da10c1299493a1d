/*
 * Puts this holder into GameUIManager, through which the tips find it in their own OnCreate, so it
 * has to be created before them.
 */
#include "games/brisko/tips/GameUITipsPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/tips/GameUIGameOverTipsPanel.h"
#include "games/brisko/tips/GameUIPropertyTipsPanel.h"
#include "games/brisko/tips/GameUIRewardPropertyTipsPanel.h"

namespace helvon::brisko {

void GameUITipsPanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->gameUITipsPanel = Ref<GameUITipsPanel>(this);
}

REFLECT(GameUITipsPanel, Component) {
    // The property and reward tips write themselves into their fields here as they are created.
    type.field("gameUIPropertyTipsPanel", &GameUITipsPanel::gameUIPropertyTipsPanel)
        .field("gameUIGameOverTipsPanel", &GameUITipsPanel::gameUIGameOverTipsPanel)
        .field("gameUIRewardPropertyTipsPanel", &GameUITipsPanel::gameUIRewardPropertyTipsPanel);
}

}  // namespace helvon::brisko
