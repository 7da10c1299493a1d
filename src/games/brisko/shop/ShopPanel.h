#pragma once

// The shop of the puzzle, the same in the menu and on the board: props for diamonds, and diamond packs paid through
// the store, which the hub credits when the store confirms the payment.

#include "engine/scene/Component.h"

namespace helvon {
class Transform;
}

namespace helvon::brisko {

struct ShopRow;
class ShoppingBuyWindow;

class ShopPanel : public Component {
public:
    void ShowOrHideShop(bool show);

    Ref<SceneObject> shop;
    Ref<Transform> parent;
    Ref<SceneObject> shoppingItem;
    Ref<ShoppingBuyWindow> buyWindow;

protected:
    void OnStart() override;

private:
    void Fill();
    void Buy(const ShopRow& row) const;
};

}  // namespace helvon::brisko
