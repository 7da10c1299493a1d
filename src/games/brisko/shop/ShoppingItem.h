#pragma once

// One row of the shop: a prop for diamonds, which opens the buy window, or a diamond pack paid through the store. The
// shop makes a row for each row of its table; each scene's shop has its own kind of row.

#include "engine/scene/Component.h"

namespace helvon {
class Image;
class Text;
class Button;
}  // namespace helvon

namespace helvon::brisko {

class ShopPanel;
struct PropertyInfomation;

class ShoppingItem : public Component {
public:
    // Fills the row with the shop table's row at `index`; its button buys through `shop`.
    void InitItemByIndex(size_t index, const Ref<ShopPanel>& shop);
    void OnOkButtonClick();

    // Content.
    Ref<Image> icon;
    Ref<Text> nameText;
    Ref<Button> buyButton;
    Ref<Text> priceText;
    Ref<SceneObject> diamondMark;  // Beside a price in diamonds.

private:
    const PropertyInfomation* Row() const;

    size_t index_ = 0;
    Ref<ShopPanel> shop_;
};

// The shop's row in the board scene and in the menu.
class GameUIShoppingItem : public ShoppingItem {};
class MainUIShoppingItem : public ShoppingItem {};

}  // namespace helvon::brisko
