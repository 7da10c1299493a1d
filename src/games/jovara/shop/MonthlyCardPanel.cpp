/*
 * Shows the month cards with their price, rewards and days left, and lets the player buy one or
 * collect the day's gift. Wire() builds the rows once from the scene's lists; Refresh() reads the
 * record and picks the button for each row. A purchase leaves through JovaraManager and returns as
 * a new card end in the record, after which the purchase event refreshes the rows. A claim goes
 * straight to Offers and refreshes the panel itself.
 */
#include "games/jovara/shop/MonthlyCardPanel.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/jovara/economy/Offers.h"
#include "games/jovara/panels/CongratulationsPanel.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/record/JovaraManager.h"
#include "games/jovara/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {
namespace {

constexpr int kWorthInDiamonds = 10324;
constexpr int kDaysRemain = 10325;

std::string DaysText(int64_t days) {
    return Translate(kDaysRemain, static_cast<int>(days));
}

}  // namespace

void MonthlyCardPanel::Show() {
    PanelManager::OpenPop(PanelEnum::MonthlyCardPanel);
}

void MonthlyCardPanel::Wire() {
    rows_ = RowsAt("Container/Content/MonthlyCards");
    CloseWith(ButtonAt(*this, "Container/Background/CloseBtn"));
    const Ref<JovaraManager> game = JovaraManager::Instance();
    if (!game) return;
    // Row, list entry and card belong together by position, up to the shorter of the rows and the
    // list.
    for (size_t i = 0; i < rows_.size() && i < game->monthlyCardConfList.size(); ++i) {
        SceneObject& row = *rows_[i];
        const JovaraMonthlyCardConf& card = game->monthlyCardConfList[i];
        SetText(row, "value/valueText", Translate(kWorthInDiamonds, card.value));
        SetText(row, "cardType/typeText", ShownName(card.name));
        AddRewardIcons(row, card.props);
        // A card is bought under its OrderNo but claimed under its place in the list, so moving an
        // entry changes the second number and not the first.
        const int orderNo = card.OrderNo;
        OnClickAt(row, "buyBtn", [orderNo] {
            if (const Ref<JovaraManager> manager = JovaraManager::Instance()) manager->SendPurchase(orderNo);
        });
        // The price stands in the recharge row, not in the card; with no such row the button's
        // label stays blank.
        const JovaraRechargeConf* price = game->RechargeRow(orderNo);
        SetText(row, "buyBtn/Text", price ? fmt::format("${}", price->Dollar) : "");
        // Rows past the known cards can still be bought from but get no claim handler, since the
        // record has no card for them.
        if (static_cast<int>(i) >= Offers::kCards) continue;
        const int number = static_cast<int>(i) + 1;
        OnClickAt(row, "getBtn",
                  [this, rewards = Rewards::Of(card.props), number] { getMonthlyCardGift(rewards, number); });
    }
}

void MonthlyCardPanel::Refresh() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    MyPlayer& player = players->GetPlayer();
    for (int i = 0; i < static_cast<int>(rows_.size()) && i < Offers::kCards; ++i) {
        SceneObject& row = *rows_[i];
        // The card's members point into the record, so the write to its active mark below changes
        // the player: once no days are left, the bought mark goes off at the next refresh.
        const Offers::Card card = Offers::CardOf(player, i + 1);
        const int64_t days = Offers::getYueCardHaveDays(*card.end);
        SetText(row, "cardType/haveDayText", DaysText(days));
        SetShown(row, "cardType/haveDayText", days > 0);
        *card.active = days > 0;
        const bool claimed = Offers::IsClaimedToday(player, i + 1);
        // With days left the purchase button is hidden, so a card is renewed here only after it
        // has run out. While it runs, either the claim or the claimed mark shows, and the next day
        // turns the mark back into the claim.
        SetShown(row, "buyBtn", days <= 0);
        SetShown(row, "getBtn", days > 0 && !claimed);
        SetShown(row, "getAlready", days > 0 && claimed);
    }
}

// The rewards are those the row was wired with, and giftNum counts cards from 1. The refresh after
// the claim replaces the button with the claimed mark.
void MonthlyCardPanel::getMonthlyCardGift(const Rewards& rewards, int giftNum) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    Offers::ClaimCard(players->GetPlayer(), giftNum, rewards);
    CongratulationsPanel::Show(rewards.types, rewards.counts);
    Refresh();
}

REFLECT(MonthlyCardPanel, OfferRows) {}

}  // namespace helvon::jovara
