/*
 * Registers the board scene's window with the screen manager on creation, which is where
 * PropertyWindowPanel::Open looks for it.
 */
#include "games/brisko/shop/GameUIPropertyWindowPanel.h"
#include "games/brisko/game/GameUIManager.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

void GameUIPropertyWindowPanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance())
        screens->gameUIPropertyWindowPanel = Ref<GameUIPropertyWindowPanel>(this);
}

REFLECT(GameUIPropertyWindowPanel, PropertyWindowPanel) {}

}  // namespace helvon::brisko
