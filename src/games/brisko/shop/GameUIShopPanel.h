#pragma once

#include "games/brisko/shop/ShopPanel.h"

namespace helvon::brisko {

// The shop of the board scene.
class GameUIShopPanel : public ShopPanel {
private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
