/*
 * Lists the fund's rewards and sells the fund itself. `Wire` sizes the pool and connects the
 * buttons, and must run before `Refresh`, which draws one pooled row for each table entry and sums
 * their diamonds for the heading.
 */
#include "games/nibbet/offers/FundPanel.h"

#include <fmt/core.h>

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/offers/FundItem.h"
#include "games/nibbet/record/NibbetManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {

void FundPanel::Wire() {
    // The cap equals the number of table rows, which is just what one refresh asks for.
    _objectPool = CappedPool(_itemPrefab, static_cast<int>(GameConfig::FundInfoList().size()));
    CloseWith(_closeBtn);
    CloseWith(_confirmBtn);
    if (_fundRechargeBtn)
        _fundRechargeBtn->onClick.AddListener(this, [] {
            // The fund is sold as the first entry of its recharge table, which therefore must not
            // be empty; the price text relies on this too.
            if (const Ref<NibbetManager> manager = NibbetManager::Instance())
                manager->SendPurchase(&GameConfig::FundRechargeInfoList().front());
        });
}

void FundPanel::Refresh() {
    int total = 0;
    for (const FundInfo& row : GameConfig::FundInfoList()) {
        // The prefab must carry a FundItem, as the result is used unchecked. `row` has to stay a
        // reference into the table, because the item keeps its address.
        _objectPool.GenerateObject()->GetComponent<FundItem>()->Init(row, _itemParentTrans);
        total += row.Diamonds;
    }
    // A fixed figure for the text, not worked out from `total` or the price.
    constexpr int kProfitTimes = 10;
    SetText(_profitText, Translate(10384, kProfitTimes));
    SetText(_totalDiamondText, Translate(10385, total));
    SetText(_fundPriceText, fmt::format("${}", GameConfig::FundRechargeInfoList().front().FundPrice));
}

REFLECT(FundPanel, NibbetPanel) {
    type.field("_closeBtn", &FundPanel::_closeBtn, Content)
        .field("_confirmBtn", &FundPanel::_confirmBtn, Content)
        .field("_fundRechargeBtn", &FundPanel::_fundRechargeBtn, Content)
        .field("_itemPrefab", &FundPanel::_itemPrefab, Content)
        .field("_itemParentTrans", &FundPanel::_itemParentTrans, Content)
        .field("_profitText", &FundPanel::_profitText, Content)
        .field("_totalDiamondText", &FundPanel::_totalDiamondText, Content)
        .field("_fundPriceText", &FundPanel::_fundPriceText, Content);
}

}  // namespace helvon::nibbet
