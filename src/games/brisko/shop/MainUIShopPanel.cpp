#include "games/brisko/shop/MainUIShopPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

REFLECT(MainUIShopPanel, ShopPanel) {}

}  // namespace helvon::brisko
