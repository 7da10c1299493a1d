/*
 * Reads the card table and keeps each card's remaining days, start date, claim date and claimed
 * flag on the player record. CardOf picks the fields by card id, so the purchase, the daily count
 * and the claim share one path for all three cards. Days are used up only by
 * ComputeUpdateMonthlyCardStartComputeTimeToNowsDay; a claim relies on the count that method last
 * left. Dates are compared as calendar days, never as times.
 */
#include "games/brisko/cards/MonthlyCardManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "games/brisko/tables/BriskoTables.h"
#include "games/brisko/tables/TextTable.h"
#include "games/common/Amounts.h"

namespace helvon::brisko {
namespace {

// Only ten characters with dashes at the fifth and eighth pass, so a one-digit month or an added
// time of day is refused before any number is read.
std::optional<DateTime> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = ParseInteger(text.substr(0, 4));
    const auto month = ParseInteger(text.substr(5, 2));
    const auto day = ParseInteger(text.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    const DateTime date{*year, *month, *day};
    return date.IsValid() ? std::optional(date) : std::nullopt;
}

// Item 8 is the diamonds, which have their own field on the record; other ids go through PropCount
// and may give null.
int* OwnedCount(GameDataManager& record, int id) {
    return id == 8 ? &record.diamondsNumber : record.PropCount(id);
}

}  // namespace

// Row 0 is never read, and rows of two cells or fewer are passed over without a log entry. Ids
// outside 5 to 7 make a row unreadable, since CardOf has fields for those three only.
std::vector<CardRow> MonthlyCardManager::ReadCardTable(const TextTable& table) {
    std::vector<CardRow> rows;
    for (int row = 1; row < table.RowCount(); ++row) {
        if (table.Rows()[static_cast<size_t>(row)].size() <= 2) continue;
        const auto cell = [&](int column) { return table.GetDataByRowAndCol(row, column); };
        CardRow card{.name = cell(1), .currency = cell(12), .describe = cell(14), .productCode = cell(16)};
        const auto id = ParseInteger(cell(0));
        const auto days = ParseInteger(cell(11));
        const auto price = ParseDecimal(cell(13));
        const auto recharge = ParseInteger(cell(15));
        bool readable = id && *id >= 5 && *id <= 7 && days && *days > 0 && price && recharge;
        for (int reward = 0; reward < 3 && readable; ++reward) {
            // Each reward takes three columns, id, name and count: 2 to 4, 5 to 7 and 8 to 10. An
            // empty id or -1 marks an unused slot, while one bad reward drops the whole row.
            const std::string item = cell(2 + 3 * reward);
            if (item.empty() || item == "-1") continue;
            const auto itemId = ParseInteger(item);
            const auto count = ParseInteger(cell(4 + 3 * reward));
            if (!itemId || !count || *count < 0)
                readable = false;
            else {
                card.claimPropertyLists.push_back({*itemId, *count});
                card.rewardNames.push_back(cell(3 + 3 * reward));
            }
        }
        if (!readable) {
            Log::Error("The table BriskoMonthlyCard has an unreadable row {}; it is skipped", row);
            continue;
        }
        card.id = *id;
        card.days = *days;
        card.price = *price;
        card.rechargeId = *recharge;
        rows.push_back(std::move(card));
    }
    return rows;
}

// The result holds references into the record, so writing through it changes the record even when
// the CardState itself is const. It must not outlive the record.
std::optional<CardState> MonthlyCardManager::CardOf(GameDataManager& r, int cardId) {
    switch (cardId) {
        case 5:
            return CardState{r.goldMonthlyCardDays, r.goldMonthlyCardStartComputeTime, r.goldMonthlyCardClaimTime,
                             r.isGoldMonthlyCardClaimed};
        case 6:
            return CardState{r.silverMonthlyCardDays, r.silverMonthlyCardStartComputeTime, r.silverMonthlyCardClaimTime,
                             r.isSilverMonthlyCardClaimed};
        case 7:
            return CardState{r.copperMonthlyCardDays, r.copperMonthlyCardStartComputeTime, r.copperMonthlyCardClaimTime,
                             r.isCopperMonthlyCardClaimed};
        default: return std::nullopt;
    }
}

// The result is signed: three days ahead gives 3, three days back gives -3.
// WelfareCampaign::IsOpen depends on the sign.
std::optional<int> MonthlyCardManager::DaysBetween(const std::string& from, const std::string& to) {
    const auto a = ParseDate(from);
    const auto b = ParseDate(to);
    if (!a || !b) return std::nullopt;
    return static_cast<int>((b->ToSeconds() - a->ToSeconds()) / DateTime::kSecondsPerDay);
}

void MonthlyCardManager::AddMonthlyCardDay(GameDataManager& record, const CardRow& card,
                                           const std::string& today) const {
    const std::optional<CardState> state = MonthlyCardManager::CardOf(record, card.id);
    if (!state) return;
    // Without this, the new days would be counted from the old start date. A card that still has
    // days keeps its start: 10 days left as of three days ago plus 30 bought makes 40, and the
    // update below leaves 37.
    if (state->days == 0) state->startDate = today;
    state->days = BoundedSum(state->days, card.days);
    ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(record, today);
}

void MonthlyCardManager::ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(GameDataManager& record,
                                                                           const std::string& today) const {
    for (int id = 5; id <= 7; ++id) {
        const CardState state = *MonthlyCardManager::CardOf(record, id);
        if (state.days <= 0) continue;
        // A start date that cannot be read counts as today: no days are taken for it. One after today gives the
        // days back, up to the most a count holds.
        const int elapsed = MonthlyCardManager::DaysBetween(state.startDate, today).value_or(0);
        // With 2 days left and 5 elapsed the sum is -3, which is held at 0.
        state.days = std::max(0, BoundedSum(state.days, -elapsed));
        // Moving the start to today makes a second call on the same day take nothing more.
        state.startDate = today;
        // A card that has just run out is also marked claimed, as it has nothing left to claim.
        state.claimed = state.days == 0 || state.claimDate == today ? 1 : 0;
    }
}

// Nothing on the record changes until every check has passed. `overflowing` is cleared only after
// the first two checks, so its content means something only when the result is Overflow.
ClaimResult MonthlyCardManager::ClaimMonthlyCardReward(GameDataManager& record, const CardRow& card,
                                                       const std::string& today, const BriskoTables& tables,
                                                       std::vector<int>& overflowing) const {
    const std::optional<CardState> state = MonthlyCardManager::CardOf(record, card.id);
    if (!state || state->days <= 0) return ClaimResult::NoDays;
    // A second answer for a claim already made today grants nothing again.
    if (state->claimDate == today) return ClaimResult::AlreadyClaimed;
    overflowing.clear();
    for (const Grant& reward : card.claimPropertyLists) {
        const int* owned = record.PropCount(reward.id);
        // Reaching the cap exactly is allowed: with a cap of 99 and 95 owned, a reward of 4 passes
        // and one of 5 blocks the claim. An item without a prop count is not checked.
        if (owned && tables.propertyIdToMaxNumber[static_cast<size_t>(reward.id)] < BoundedSum(*owned, reward.number))
            overflowing.push_back(reward.id);
    }
    if (!overflowing.empty()) return ClaimResult::Overflow;
    state->claimDate = today;
    state->claimed = 1;
    for (const Grant& reward : card.claimPropertyLists)
        if (int* owned = OwnedCount(record, reward.id)) *owned = BoundedSum(*owned, reward.number);
    return ClaimResult::Claimed;
}

// The ids index the name table directly, so each must lie within it. Two names A and B give
// "A,B,number reach the limit.".
std::string MonthlyCardManager::LimitTip(const std::vector<int>& ids, const BriskoTables& tables) {
    std::string tip;
    for (const int id : ids) tip += tables.propertyIdToNameDic[static_cast<size_t>(id)] + ",";
    return tip + "number reach the limit.";
}

}  // namespace helvon::brisko
