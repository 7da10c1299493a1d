/*
 * Drives one package row of the recharge activity. `Init` keeps a pointer to the table row and
 * fills the texts; the two buttons then hand that same row to the purchase or the claim. Both end
 * in `ShowActivityState`, which reads the player record afresh, so the row holds no state of its
 * own.
 */
#include "games/nibbet/offers/ActivityItem.h"

#include <fmt/core.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/board/Offers.h"
#include "games/nibbet/record/NibbetManager.h"
#include "games/nibbet/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {

void ActivityItem::Wire() {
    OnClick(_rechargedBtn, [this] {
        if (const Ref<NibbetManager> manager = NibbetManager::Instance()) manager->SendPurchase(_activityInfo);
        ShowActivityState();
    });
    OnClick(_claimRewardBtn, [this] {
        const Ref<PlayerManager> players = PlayerManager::Instance();
        if (players && _activityInfo) players->ClaimActivityReward(*_activityInfo);
        ShowActivityState();
    });
}

void ActivityItem::Init(const RechargeActivityInfo& activityInfo) {
    // Only the address is kept, so the argument must outlive this row; a temporary would leave the
    // buttons with a dangling pointer.
    _activityInfo = &activityInfo;
    SetText(_diamondValueText, Translate(10380, activityInfo.DiamondValue));
    SetText(_priceText, fmt::format("${}", activityInfo.Price));
    ShowRewards(activityInfo.RewardList);
    ShowActivityState();
}

void ActivityItem::ShowActivityState() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !_activityInfo) return;
    // Compares the running total, not a single purchase: for a value of 500, a total of 499 still
    // shows the recharge button, and 500 replaces it with the claim button until the reward is
    // claimed.
    const bool reached = players->currentPlayer.RechargeDiamond >= _activityInfo->DiamondValue;
    const bool claimed = players->IsActivityStatus(_activityInfo->ActivityId);
    if (_rechargedBtn) _rechargedBtn->GetObject().SetActive(!reached);
    if (_claimRewardBtn) _claimRewardBtn->GetObject().SetActive(!claimed && reached);
    if (_claimGo) _claimGo->SetActive(claimed);
}

REFLECT(ActivityItem, OfferRow) {
    type.field("_diamondValueText", &ActivityItem::_diamondValueText, Content)
        .field("_priceText", &ActivityItem::_priceText, Content)
        .field("_rechargedBtn", &ActivityItem::_rechargedBtn, Content)
        .field("_claimRewardBtn", &ActivityItem::_claimRewardBtn, Content)
        .field("_claimGo", &ActivityItem::_claimGo, Content);
}

}  // namespace helvon::nibbet
