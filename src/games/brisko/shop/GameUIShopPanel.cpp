#include "games/brisko/shop/GameUIShopPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

REFLECT(GameUIShopPanel, ShopPanel) {}

}  // namespace helvon::brisko
