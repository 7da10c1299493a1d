/*
 * Registers the board's buy window for reflection, adding no members of its own.
 */
#include "games/brisko/shop/GameUIShoppingBuyWindowPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

REFLECT(GameUIShoppingBuyWindowPanel, ShoppingBuyWindow) {}

}  // namespace helvon::brisko
