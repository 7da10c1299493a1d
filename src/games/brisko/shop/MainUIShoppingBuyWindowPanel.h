#pragma once

#include "games/brisko/shop/ShoppingBuyWindow.h"

namespace helvon::brisko {

// The buy window of the menu scene.
class MainUIShoppingBuyWindowPanel : public ShoppingBuyWindow {};

}  // namespace helvon::brisko
