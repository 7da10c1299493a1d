/*
 * Hands the board's shop to the screen manager on creation, if there is one; ShopPanel does the
 * rest.
 */
#include "games/brisko/shop/GameUIShopPanel.h"
#include "games/brisko/game/GameUIManager.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

void GameUIShopPanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->gameUIShopPanel = Ref<GameUIShopPanel>(this);
}

REFLECT(GameUIShopPanel, ShopPanel) {}

}  // namespace helvon::brisko
