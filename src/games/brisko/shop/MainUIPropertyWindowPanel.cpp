#include "games/brisko/shop/MainUIPropertyWindowPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

REFLECT(MainUIPropertyWindowPanel, PropertyWindowPanel) {}

}  // namespace helvon::brisko
