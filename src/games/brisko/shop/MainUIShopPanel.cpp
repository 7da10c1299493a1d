/*
 * Hands the menu's shop to the menu manager on creation, if there is one; ShopPanel does the rest.
 */
#include "games/brisko/shop/MainUIShopPanel.h"
#include "games/brisko/menu/MainUIManager.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

void MainUIShopPanel::OnCreate() {
    if (MainUIManager* menu = MainUIManager::Instance()) menu->mainUIShopPanel = Ref<MainUIShopPanel>(this);
}

REFLECT(MainUIShopPanel, ShopPanel) {}

}  // namespace helvon::brisko
