#pragma once

#include "games/brisko/shop/PropertyWindowPanel.h"

namespace helvon::brisko {

// The "you got" window of the board scene.
class GameUIPropertyWindowPanel : public PropertyWindowPanel {
private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
