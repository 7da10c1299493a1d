/*
 * Fills one row of the shop and answers a press on its buy button. Each Init notes which kind of
 * offer the row holds, sets its texts and leaves the icons and the parent to Place. A later press
 * goes to the manager for a pack, or opens the buying panel for a prop. An Init has to run before
 * a press, because its flag decides which stored pointer is passed on.
 */
#include "games/nibbet/shop/ShopItem.h"

#include <fmt/core.h>

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/board/Offers.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/panels/PropBuyPanel.h"
#include "games/nibbet/record/NibbetManager.h"

namespace helvon::nibbet {

void ShopItem::Wire() {
    if (_purchaseBtn) _purchaseBtn->onClick.AddListener(this, &ShopItem::PropClick);
}

// Keeps the address of the pack and not a copy, so the pack must outlive its use by this row. A
// Diamond of 60 and a Dollar of 5 show as "x60" and "$5", with both currency icons hidden.
void ShopItem::Init(const ShopInfo& shopInfo, Ref<Transform> parent, std::shared_ptr<Sprite> sprite) {
    isPurchase = true;
    _shopInfo = &shopInfo;
    SetText(_productNumText, "x" + std::to_string(shopInfo.Diamond));
    SetText(_productNameText, shopInfo.OrderName);
    SetText(_productPriceText, fmt::format("${}", shopInfo.Dollar));
    Place(parent, std::move(sprite), false, false);
}

// The price has no currency sign here: ConsumeType lights the gold or the diamond icon instead,
// and neither for another type. The prop must outlive the row's use of it, as above.
void ShopItem::Init(const PropInfo& propInfo, Ref<Transform> parent, std::shared_ptr<Sprite> sprite) {
    isPurchase = false;
    _propInfo = &propInfo;
    SetText(_productNumText, "x" + std::to_string(propInfo.PropCount));
    SetText(_productNameText, propInfo.PropName);
    SetText(_productPriceText, fmt::format("{}", propInfo.PropPrice));
    Place(parent, std::move(sprite), propInfo.ConsumeType == PropTypeEnum::Gold,
          propInfo.ConsumeType == PropTypeEnum::Diamond);
}

// Switches the object on last, once its texts, icons and parent are set.
void ShopItem::Place(Ref<Transform> parent, std::shared_ptr<Sprite> sprite, bool coin, bool diamond) {
    if (_productIcon) _productIcon->SetSprite(std::move(sprite));
    if (_purchaseCoinIconGo) _purchaseCoinIconGo->SetActive(coin);
    if (_purchaseDiamondIconGo) _purchaseDiamondIconGo->SetActive(diamond);
    GetTransform().SetParent(parent, Keep::Local);
    GetObject().SetActive(true);
}

void ShopItem::PropClick() {
    Click();
    if (isPurchase) {
        if (const Ref<NibbetManager> manager = NibbetManager::Instance()) manager->SendPurchase(_shopInfo);
        return;
    }
    const Ref<PanelManager> panels = PanelManager::Instance();
    if (panels && panels->PropBuyPanel) panels->PropBuyPanel->Show(_propInfo);
}

REFLECT(ShopItem, NibbetPanel) {
    type.field("_productNumText", &ShopItem::_productNumText, Content)
        .field("_productNameText", &ShopItem::_productNameText, Content)
        .field("_productPriceText", &ShopItem::_productPriceText, Content)
        .field("_productIcon", &ShopItem::_productIcon, Content)
        .field("_purchaseBtn", &ShopItem::_purchaseBtn, Content)
        .field("_purchaseCoinIconGo", &ShopItem::_purchaseCoinIconGo, Content)
        .field("_purchaseDiamondIconGo", &ShopItem::_purchaseDiamondIconGo, Content);
}

}  // namespace helvon::nibbet
