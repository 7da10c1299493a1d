/*
 * Shows one row of the shop table on screen and starts its sale. InitItemByIndex stores the row's
 * index and the owning shop, fills in the controls and connects the button, so it must run before
 * a tap can do anything. On a tap the row is looked up again by that index: a money row goes to
 * the hub as a purchase, and a diamond row opens the shop's buy window.
 */
#include "games/brisko/shop/ShoppingItem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/shop/PropertyBuyModel.h"
#include "games/brisko/shop/ShopPanel.h"
#include "games/brisko/shop/ShoppingBuyWindow.h"
#include "games/brisko/sound/AudioSourceManager.h"

namespace helvon::brisko {
namespace {

std::string PriceText(const PropertyInfomation& row) {
    // Seven significant digits hide the float's rounding and drop trailing zeros: a price of 0.99
    // shows as 0.99 and 6.0 as 6, right after the unit.
    if (row.IsRecharge()) return fmt::format("{}{:.7g}", row.configureSoldMonetaryUnit, row.configureSoldUnitPrice);
    return std::to_string(PropertyBuyModel::DiamondPrice(row, 1));
}

}  // namespace

// The pointer leads into the hub's table, so callers use it at once and keep only the index. It is
// null past the end of the table.
const PropertyInfomation* ShoppingItem::Row() const {
    const std::vector<PropertyInfomation>& rows = GlobalManager::Instance()->Tables().shop;
    return index_ < rows.size() ? &rows[index_] : nullptr;
}

void ShoppingItem::InitItemByIndex(size_t index, const Ref<ShopPanel>& shop) {
    index_ = index;
    shop_ = shop;
    const PropertyInfomation* row = Row();
    if (!row) return;
    // Item 8 alone shows the amount beside its name, as in name ×60 for a sold number of 60.
    if (nameText)
        nameText->SetText(row->id == 8 ? fmt::format("{} ×{}", row->name, row->configureSoldNumber) : row->name);
    if (const std::shared_ptr<Sprite> sprite = GlobalManager::GetSpriteByPropertyId(row->id); icon && sprite)
        icon->SetSprite(sprite);
    if (priceText) priceText->SetText(PriceText(*row));
    if (diamondMark) diamondMark->SetActive(!row->IsRecharge());
    if (buyButton) buyButton->onClick.AddListener(Ref<SceneNode>(this), [this] { OnOkButtonClick(); });
}

void ShoppingItem::OnOkButtonClick() {
    const PropertyInfomation* row = Row();
    if (!row) return;
    AudioSourceManager::Play(EffectAudioType::ui_positive);
    if (row->IsRecharge()) {
        Log::Info("充值");
        // The board's shop too is paid through the SDK and credited on its success answer, as the menu's is: a
        // money row credited at the tap would give the goods with no store behind them.
        return GlobalManager::Instance()->SendPurchase(*row);
    }
    if (shop_ && shop_->buyWindow) shop_->buyWindow->ShowOrHideBuyWindow(true, *row);
}

REFLECT(ShoppingItem, Component) {
    type.field("icon", &ShoppingItem::icon, Content)
        .field("nameText", &ShoppingItem::nameText, Content)
        .field("buyButton", &ShoppingItem::buyButton, Content)
        .field("priceText", &ShoppingItem::priceText, Content)
        .field("diamondMark", &ShoppingItem::diamondMark, Content);
}

REFLECT(GameUIShoppingItem, ShoppingItem) {}
REFLECT(MainUIShoppingItem, ShoppingItem) {}

}  // namespace helvon::brisko
