/*
 * Registers the menu's buy window for reflection, adding no members of its own.
 */
#include "games/brisko/shop/MainUIShoppingBuyWindowPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

REFLECT(MainUIShoppingBuyWindowPanel, ShoppingBuyWindow) {}

}  // namespace helvon::brisko
