#pragma once

#include "games/brisko/shop/ShoppingBuyWindow.h"

namespace helvon::brisko {

// The buy window of the board scene.
class GameUIShoppingBuyWindowPanel : public ShoppingBuyWindow {};

}  // namespace helvon::brisko
