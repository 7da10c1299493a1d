#pragma once

// The shop of the puzzle, the same in the menu and on the board, on two pages: props for diamonds, and diamond packs
// paid through the store, which the hub credits when the store confirms the payment. Each page has a tab with a light
// and a dark look; exactly one page and one light look show.

#include "engine/scene/Component.h"

namespace helvon {
class Transform;
}

namespace helvon::brisko {

struct PropertyInfomation;
class ShoppingBuyWindow;

class ShopPanel : public Component {
public:
    void ShowOrHideshopping(bool show);
    void OnRechargeButtonClick() { ShowPage(true); }
    void OnPropertyButtonClick() { ShowPage(false); }

    Ref<SceneObject> shop;
    Ref<SceneObject> rechargePanel;
    Ref<SceneObject> propertyPanel;
    Ref<Transform> rechargeParent;
    Ref<Transform> propertyParent;
    Ref<Transform> rechargeButton;
    Ref<Transform> propertyButton;
    Ref<SceneObject> shoppingItem;
    Ref<ShoppingBuyWindow> buyWindow;

protected:
    void OnStart() override;

private:
    Task Fill();
    void ShowPage(bool recharge);
};

}  // namespace helvon::brisko
