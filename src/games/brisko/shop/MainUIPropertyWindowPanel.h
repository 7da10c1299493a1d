#pragma once

#include "games/brisko/shop/PropertyWindowPanel.h"

namespace helvon::brisko {

// The "you got" window of the menu scene.
class MainUIPropertyWindowPanel : public PropertyWindowPanel {
private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
