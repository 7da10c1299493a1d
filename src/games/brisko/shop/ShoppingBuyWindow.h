#pragma once

// The window in which the player chooses how many of a prop to buy for diamonds, within the prop's cap and the
// diamonds owned. The menu and the board each have one.

#include <optional>

#include "engine/scene/Component.h"
#include "games/brisko/tables/BriskoTables.h"

namespace helvon {
class Text;
class Image;
}  // namespace helvon

namespace helvon::brisko {

class ShoppingBuyWindow : public Component {
public:
    void ShowOrHideBuyWindow(bool b, const PropertyInfomation& row);
    void Hide();

    void OnAdd1ButtonClick() { Add(1); }
    void OnAdd10ButtonClick() { Add(10); }
    void OnSub1ButtonClick() { Add(-1); }
    void OnSub10ButtonClick() { Add(-10); }
    void OnOkButtonClick();

    Ref<SceneObject> window;
    Ref<Image> propertyIcon;
    Ref<Text> propertyName;
    Ref<Text> propertyBuyNumberText;
    Ref<Text> totalPriceText;

private:
    bool TestingPropertyNumberIsCanBuy(int count) const;
    bool TestingIsDiamondsCanBuy(int count) const;
    void Add(int step);
    void ShowCount() const;

    std::optional<PropertyInfomation> currentProperty;
    int count_ = 0;
};

}  // namespace helvon::brisko
