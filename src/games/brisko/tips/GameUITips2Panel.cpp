/*
 * Puts this holder into GameUIManager, where the text tip's OnCreate looks for it; a tip created
 * before that finds no holder to join.
 */
#include "games/brisko/tips/GameUITips2Panel.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/tips/GameUITextTips2Panel.h"

namespace helvon::brisko {

void GameUITips2Panel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->gameUITips2Panel = Ref<GameUITips2Panel>(this);
}

REFLECT(GameUITips2Panel, Component) {
    type.field("gameUITextTips2Panel", &GameUITips2Panel::gameUITextTips2Panel);
}

}  // namespace helvon::brisko
