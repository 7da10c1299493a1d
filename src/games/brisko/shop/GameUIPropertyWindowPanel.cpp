#include "games/brisko/shop/GameUIPropertyWindowPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

REFLECT(GameUIPropertyWindowPanel, PropertyWindowPanel) {}

}  // namespace helvon::brisko
