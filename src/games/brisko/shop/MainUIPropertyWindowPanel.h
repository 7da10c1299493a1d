#pragma once

#include "games/brisko/shop/PropertyWindowPanel.h"

namespace helvon::brisko {

// The "you got" window of the menu scene.
class MainUIPropertyWindowPanel : public PropertyWindowPanel {};

}  // namespace helvon::brisko
