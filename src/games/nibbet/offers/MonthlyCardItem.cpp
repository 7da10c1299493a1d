/*
 * Runs one month card row through its cycle of buying, daily claim and expiry. `Init` binds the
 * row to its table entry, and the two button handlers pass that entry on to the purchase or the
 * claim. Each path ends in `ShowCardState`, which works out the whole look from the deadline and
 * last claim date in the player record.
 */
#include "games/nibbet/offers/MonthlyCardItem.h"

#include <fmt/core.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/board/Offers.h"
#include "games/nibbet/record/NibbetManager.h"
#include "games/nibbet/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {
namespace {

// Text id for the line that tells when the card ends; the formatted time is its argument.
constexpr int kOwnedUntil = 18053;

}  // namespace

void MonthlyCardItem::Wire() {
    if (_purchaseMonthcardBtn) _purchaseMonthcardBtn->onClick.AddListener(this, &MonthlyCardItem::PurchaseMonthCard);
    if (_claimMonthcardRewardBtn)
        _claimMonthcardRewardBtn->onClick.AddListener(this, &MonthlyCardItem::ClaimMonthCardReward);
}

void MonthlyCardItem::Init(const MonthCardInfo& info) {
    // The handlers use this address long after `Init` returns, so the entry must outlive the row.
    _info = &info;
    SetText(_monthCardName, info.ShopIndex == 0 ? Translate(10375) : info.ShopIndex == 1 ? Translate(10376) : "");
    SetText(_diamondValueText, Translate(10373, info.DiamondValue));
    SetText(_priceText, fmt::format("${}", info.Price));
    GetObject().SetActive(true);
    ShowRewards(info.RewardList);
    ShowCardState();
}

void MonthlyCardItem::ShowCardState() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !_info) return;
    const PlayerInfo& player = players->currentPlayer;
    // These defaults stand for a `ShopIndex` other than 0 or 1, so such a card is judged by a
    // deadline of 0 and an empty claim date.
    int64_t deadline = 0;
    std::string lastClaim;
    // The comma joins both assignments into one statement under the `if`; a semicolon in its place
    // would make the second one unconditional.
    if (_info->ShopIndex == 0)
        deadline = player.SliverMonthCardDeadlineTime, lastClaim = player.LastClaimSliverMonthCardDate;
    if (_info->ShopIndex == 1)
        deadline = player.GoldMonthCardDeadlineTime, lastClaim = player.LastClaimGoldMonthCardDate;
    const bool running = PlayerManager::IsMonthCardDeadline(deadline);
    const bool claimedToday = PlayerManager::IsClaimMonthCardReward(deadline, lastClaim);
    if (_purchaseMonthcardBtn) _purchaseMonthcardBtn->GetObject().SetActive(!running);
    // A running card offers the claim until today's is taken, then the claimed mark; a card that
    // isn't running offers the purchase instead.
    if (_claimMonthcardRewardBtn) _claimMonthcardRewardBtn->GetObject().SetActive(running && !claimedToday);
    if (_claimGo) _claimGo->SetActive(claimedToday);
    if (_ownedUntilText) {
        // The deadline is scaled a thousandfold for `LocalTime`: 1700000000 becomes 1700000000000,
        // which needs the 64-bit type of `deadline`.
        const DateTime end = Time::LocalTime(deadline * 1000);
        _ownedUntilText->SetText(Translate(kOwnedUntil, end.Format("%Y-%m-%d %H:%M")));
        // The text is set in either case, but an ended or unbought card hides it, so its
        // meaningless end time is not seen.
        _ownedUntilText->GetObject().SetActive(running);
    }
    if (_remainDayText) {
        _remainDayText->SetText(Translate(10377) + ": " +
                                std::to_string(PlayerManager::GetMonthCardRemainTime(deadline)));
        _remainDayText->GetObject().SetActive(running);
    }
}

void MonthlyCardItem::PurchaseMonthCard() {
    Click();
    if (const Ref<NibbetManager> manager = NibbetManager::Instance()) manager->SendPurchase(_info);
    // Redraws from the record as it stands when `SendPurchase` returns; the purchase button goes
    // only if the card already counts as running.
    ShowCardState();
}

void MonthlyCardItem::ClaimMonthCardReward() {
    Click();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // The entry tells `ClaimMonthCard` which card is meant; the redraw after it reads the claim
    // date again.
    if (players && _info) players->ClaimMonthCard(*_info);
    ShowCardState();
}

REFLECT(MonthlyCardItem, OfferRow) {
    type.field("_monthCardName", &MonthlyCardItem::_monthCardName, Content)
        .field("_remainDayText", &MonthlyCardItem::_remainDayText, Content)
        .field("_diamondValueText", &MonthlyCardItem::_diamondValueText, Content)
        .field("_priceText", &MonthlyCardItem::_priceText, Content)
        .field("_purchaseMonthcardBtn", &MonthlyCardItem::_purchaseMonthcardBtn, Content)
        .field("_claimMonthcardRewardBtn", &MonthlyCardItem::_claimMonthcardRewardBtn, Content)
        .field("_claimGo", &MonthlyCardItem::_claimGo, Content)
        .field("_ownedUntilText", &MonthlyCardItem::_ownedUntilText, Content);
}

}  // namespace helvon::nibbet
