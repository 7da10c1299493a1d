/*
 * Runs the shop's two pages and fills them from the shop table. OnStart hides the shop, selects
 * the prop page and starts Fill, which later copies a template item into the page that fits each
 * row. Page switches go through ShowPage, so the panels and the tab looks change together. The
 * items are made once and stay while the shop is hidden and shown again.
 */
#include "games/brisko/shop/ShopPanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/shop/PropertyBuyModel.h"
#include "games/brisko/shop/ShoppingBuyWindow.h"
#include "games/brisko/shop/ShoppingItem.h"
#include "games/brisko/sound/AudioSourceManager.h"
#include "games/common/Labels.h"

namespace helvon::brisko {
namespace {

// The two images are switched in opposite directions, so a tab that has both shows exactly one. A
// missing tab or image is skipped.
void Light(const Ref<Transform>& tab, bool light) {
    if (!tab) return;
    if (const Ref<Transform> image = tab->Find("lightImage")) image->GetObject().SetActive(light);
    if (const Ref<Transform> image = tab->Find("darkImage")) image->GetObject().SetActive(!light);
}

}  // namespace

void ShopPanel::OnStart() {
    // Hidden directly and not through ShowOrHideshopping, which would tell the board that its shop
    // had closed.
    if (shop) shop->SetActive(false);
    ShowPage(false);
    StartTask(Fill());
}

void ShopPanel::ShowPage(bool recharge) {
    if (rechargePanel) rechargePanel->SetActive(recharge);
    if (propertyPanel) propertyPanel->SetActive(!recharge);
    Light(rechargeButton, recharge);
    Light(propertyButton, !recharge);
}

void ShopPanel::ShowOrHideshopping(bool show) {
    if (shop) shop->SetActive(show);
    // The board hears of every hide request, even when the shop was hidden already. In a scene
    // without a GameUIManager nobody is told.
    if (GameUIManager* screens = GameUIManager::Instance(); screens && !show) screens->OnShopClosed();
}

// Meant to run once for each panel: nothing clears earlier items, so a second run would add every
// row again.
Task ShopPanel::Fill() {
    // The pages fill a moment after the scene opens, not in its first frame.
    constexpr double kFillDelay = 0.5;
    co_await Seconds(kFillDelay);
    if (!rechargeParent || !propertyParent || !shoppingItem) co_return;
    const BriskoTables& tables = GlobalManager::Instance()->Tables();
    for (size_t index = 0; index < tables.shop.size(); ++index) {
        // The index counts rows of the whole table, not of one page. If rows 0 and 2 are recharge
        // rows and row 1 is a prop, the recharge page holds Item0 and Item2.
        const PropertyInfomation& row = tables.shop[index];
        const Ref<SceneObject> item = shoppingItem->Instantiate(row.IsRecharge() ? rechargeParent : propertyParent);
        item->SetName("Item" + std::to_string(index));
        item->SetActive(true);
        // The item receives its table index and this panel; the row itself is not passed.
        if (const Ref<ShoppingItem> filled = item->GetComponent<ShoppingItem>())
            filled->InitItemByIndex(index, Ref<ShopPanel>(this));
    }
}

REFLECT(ShopPanel, Component) {
    type.field("shop", &ShopPanel::shop, Content)
        .field("rechargePanel", &ShopPanel::rechargePanel, Content)
        .field("propertyPanel", &ShopPanel::propertyPanel, Content)
        .field("rechargeParent", &ShopPanel::rechargeParent, Content)
        .field("propertyParent", &ShopPanel::propertyParent, Content)
        .field("rechargeButton", &ShopPanel::rechargeButton, Content)
        .field("propertyButton", &ShopPanel::propertyButton, Content)
        .field("shoppingItem", &ShopPanel::shoppingItem, Content)
        .field("buyWindow", &ShopPanel::buyWindow, Content)
        .method("ShowOrHideshopping", &ShopPanel::ShowOrHideshopping, Content)
        .method("OnRechargeButtonClick", &ShopPanel::OnRechargeButtonClick, Content)
        .method("OnPropertyButtonClick", &ShopPanel::OnPropertyButtonClick, Content);
}

}  // namespace helvon::brisko
