#include "games/brisko/shop/ShopPanel.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/shop/Economy.h"

namespace helvon::brisko {
namespace {

constexpr const char* kItemSprites[] = {"",     "revive", "hammer", "refresh", "bomb",
                                        "gold", "silver", "copper", "diamonds"};

std::string PriceText(const ShopRow& row) {
    if (row.forMoney) return fmt::format("{}{:.2f}", row.currency, row.unitPrice);
    return std::to_string(DiamondPrice(row, 1));
}

}  // namespace

void ShopPanel::OnStart() {
    if (shop) shop->SetActive(false);
    Fill();
}

void ShopPanel::ShowOrHideShop(bool show) {
    if (shop) shop->SetActive(show);
    if (GameUIManager* screens = GameUIManager::Instance(); screens && !show) screens->OnShopClosed();
}

void ShopPanel::Fill() {
    if (!parent || !shoppingItem) return;
    const BriskoTables& tables = GlobalManager::Instance()->Tables();
    for (size_t index = 0; index < tables.shop.size(); ++index) {
        const ShopRow& row = tables.shop[index];
        const Ref<SceneObject> item = shoppingItem->Instantiate(parent);
        item->SetName("Item" + std::to_string(index));
        item->SetActive(true);
        const Transform& place = item->GetTransform();
        if (const Ref<Transform> name = place.Find("Name"))
            name->GetComponent<Text>()->SetText(row.id == 8 ? fmt::format("{} ×{}", row.name, row.count) : row.name);
        if (const Ref<Transform> icon = place.Find("Icon"))
            if (const auto sprite = Assets::Resource<Sprite>(std::string("brisko/") + kItemSprites[row.id]))
                icon->GetComponent<Image>()->SetSprite(sprite);
        if (const Ref<Transform> buy = place.Find("Buy")) {
            if (const Ref<Transform> label = buy->Find("Text")) label->GetComponent<Text>()->SetText(PriceText(row));
            if (const Ref<Transform> gem = buy->Find("Gem")) gem->GetObject().SetActive(!row.forMoney);
            buy->GetComponent<Button>()->onClick.AddListener(
                Ref<SceneNode>(this), [this, index] { Buy(GlobalManager::Instance()->Tables().shop[index]); });
        }
    }
}

void ShopPanel::Buy(const ShopRow& row) const {
    GlobalManager* hub = GlobalManager::Instance();
    if (row.forMoney) return hub->SendPurchase(row);
    std::vector<int> capped;
    if (!BuyWithDiamonds(hub->Record(), row, 1, hub->Tables(), capped)) return hub->ShowTip("Not enough diamonds");
    hub->SaveRecord();
    hub->ShowTip(capped.empty() ? "Bought " + row.name : hub->CappedTip(capped));
    if (GameUIManager* screens = GameUIManager::Instance()) screens->UpdatePropertyNumberUI();
}

REFLECT(ShopPanel, Component) {
    type.field("shop", &ShopPanel::shop, Content)
        .field("parent", &ShopPanel::parent, Content)
        .field("shoppingItem", &ShopPanel::shoppingItem, Content)
        .method("ShowOrHideShop", &ShopPanel::ShowOrHideShop, Content);
}

}  // namespace helvon::brisko
