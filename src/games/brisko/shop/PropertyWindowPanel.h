#pragma once

// The "you got" window of the shop: one line for each item that a purchase or a claim gave. The menu and the board
// each have one; it lies over the buy window, and its button closes both.

#include <vector>

#include "engine/scene/Component.h"
#include "games/brisko/records/Grant.h"

namespace helvon {
class Transform;
}

namespace helvon::brisko {

class ShoppingBuyWindow;

class PropertyWindowPanel : public Component {
public:
    // The window of the open scene; null when it has none.
    static Ref<PropertyWindowPanel> Open();

    void ShowOrHideRewardWindow(bool b, const std::vector<Grant>& list);
    void OnOkButtonClick();

    Ref<SceneObject> propertyWindow;
    Ref<SceneObject> Item0;
    Ref<Transform> parent;
    Ref<ShoppingBuyWindow> buyWindow;
    std::vector<Ref<SceneObject>> itemsList;

protected:
    void OnStart() override;

private:
    void ClearItemsList();
};

}  // namespace helvon::brisko
