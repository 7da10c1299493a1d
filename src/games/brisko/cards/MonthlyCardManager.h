#pragma once

// The three monthly cards on plain data. A purchase adds a card's days; each calendar day counted uses one up; while a
// card has days its rewards may be claimed once a day. The gold, silver and copper cards are one body over the
// record's three sets of fields.

#include <optional>
#include <string>
#include <vector>

#include "games/brisko/records/GameDataManager.h"
#include "games/brisko/records/Grant.h"

namespace helvon::brisko {

class TextTable;
struct BriskoTables;

struct CardRow {
    int id = 0;  // 5 gold, 6 silver, 7 copper.
    std::string name;
    std::vector<Grant> claimPropertyLists;  // The daily rewards.
    std::vector<std::string> rewardNames;
    int days = 0;
    std::string currency;
    float price = 0;
    std::string describe;
    int rechargeId = 0;
    std::string productCode;
};

// One card's fields of the player record.
struct CardState {
    int& days;
    std::string& startDate;
    std::string& claimDate;
    int& claimed;
};

enum class ClaimResult { Claimed, NoDays, AlreadyClaimed, Overflow };

// The cards' days and daily rewards on the player record.
class MonthlyCardManager {
public:
    // Rows of the card table; a row that cannot be read is logged and skipped.
    static std::vector<CardRow> ReadCardTable(const TextTable& table);
    static std::optional<CardState> CardOf(GameDataManager& record, int cardId);
    // Whole days from one "yyyy-MM-dd" to another; nothing when either is not a date.
    static std::optional<int> DaysBetween(const std::string& from, const std::string& to);
    // A confirmed purchase: a card without days starts today.
    void AddMonthlyCardDay(GameDataManager& record, const CardRow& card, const std::string& today) const;
    // Moves every card with days to today, using up the days between; the claimed flag follows.
    void ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(GameDataManager& record, const std::string& today) const;
    // The day's rewards of a card, all or nothing: a reward that would pass a prop's cap blocks the claim, and so does
    // an earlier claim today. `overflowing` gets the item ids that would pass their cap.
    ClaimResult ClaimMonthlyCardReward(GameDataManager& record, const CardRow& card, const std::string& today,
                                       const BriskoTables& tables, std::vector<int>& overflowing) const;
    // The tip for rewards that would pass their caps: each name and a comma, then "number reach the limit.".
    static std::string LimitTip(const std::vector<int>& ids, const BriskoTables& tables);
};

}  // namespace helvon::brisko
