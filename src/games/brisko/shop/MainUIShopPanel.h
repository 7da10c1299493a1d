#pragma once

#include "games/brisko/shop/ShopPanel.h"

namespace helvon::brisko {

// The shop of the menu scene.
class MainUIShopPanel : public ShopPanel {
private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
