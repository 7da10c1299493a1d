#pragma once

#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

struct PropInfo;
struct ShopInfo;

// One row of the shop: a diamond pack sold for money, or a prop sold for gold or diamonds.
class ShopItem : public NibbetPanel {
public:
    void Init(const ShopInfo& shopInfo, Ref<Transform> parent, std::shared_ptr<Sprite> sprite);
    void Init(const PropInfo& propInfo, Ref<Transform> parent, std::shared_ptr<Sprite> sprite);
    void PropClick();

    Ref<Text> _productNumText, _productNameText, _productPriceText;
    Ref<Image> _productIcon;
    Ref<Button> _purchaseBtn;
    Ref<SceneObject> _purchaseCoinIconGo, _purchaseDiamondIconGo;

private:
    void Wire() override;
    void Place(Ref<Transform> parent, std::shared_ptr<Sprite> sprite, bool coin, bool diamond);

    bool isPurchase = false;
    const ShopInfo* _shopInfo = nullptr;
    const PropInfo* _propInfo = nullptr;
};

}  // namespace helvon::nibbet
