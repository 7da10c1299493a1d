/*
 * Registers the reward tip with the tips holder found through GameUIManager, which must have
 * registered first; without it the tip is passed over silently. TipLine does the showing.
 */
#include "games/brisko/tips/GameUIRewardPropertyTipsPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/tips/GameUITipsPanel.h"

namespace helvon::brisko {

void GameUIRewardPropertyTipsPanel::OnCreate() {
    const GameUIManager* screens = GameUIManager::Instance();
    if (screens && screens->gameUITipsPanel)
        screens->gameUITipsPanel->gameUIRewardPropertyTipsPanel = Ref<GameUIRewardPropertyTipsPanel>(this);
}

REFLECT(GameUIRewardPropertyTipsPanel, TipLine) {}

}  // namespace helvon::brisko
