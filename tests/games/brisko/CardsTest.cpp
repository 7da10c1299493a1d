/*
 * Checks date parsing, the day count and daily claim of a monthly card, and the claiming of
 * welfare packages. Each rule gets its date as a "yyyy-MM-dd" string and changes a record passed
 * to it, so no test depends on the real clock or on a save. Rows come from CSV text written
 * inline, while caps and prop names come from one small set of tables. Steps inside a test build
 * on one record, so their order matters: a later expectation counts on the days, flags and totals
 * left by the earlier calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/cards/TimeManager.h"
#include "games/brisko/cards/WelfareManager.h"
#include "games/brisko/tables/BriskoTables.h"
#include "games/brisko/tables/TextTable.h"

namespace helvon::brisko {
namespace {

const MonthlyCardManager monthlyCardManager;
const WelfareManager welfareManager;

using testing::ElementsAre;

// Plays the part of a time zone: the hours are added before the calendar date is worked out,
// widened to 64 bits first.
DateTime ShiftedBy(int64_t milliseconds, int hours) {
    return DateTime::FromMilliseconds(milliseconds + int64_t{hours} * 3600 * 1000);
}

TEST(DateService, TakesTheLocalDateOfTheAnswerOrTheDevicesWhenThereIsNone) {
    const DateTime device{2027, 1, 4, 12};
    // Ten minutes past midnight tells the zones apart: eight hours east it is 08:10 on the same
    // day, five hours west it is 19:10 on the day before.
    constexpr int64_t kJustAfterMidnightUtc = 1798761600000 + 10 * 60 * 1000;  // 2027-01-01 00:10 UTC.
    const auto east = [](int64_t ms) { return ShiftedBy(ms, 8); };
    const auto west = [](int64_t ms) { return ShiftedBy(ms, -5); };
    EXPECT_EQ(DateFromAnswer("0=" + std::to_string(kJustAfterMidnightUtc), east, device), "2027-01-01");
    EXPECT_EQ(DateFromAnswer("0=" + std::to_string(kJustAfterMidnightUtc), west, device), "2026-12-31");
    // The two characters before the number are dropped whatever they are. Read as digits, this 17
    // would put the date thousands of years later.
    EXPECT_EQ(DateFromAnswer("17" + std::to_string(kJustAfterMidnightUtc), east, device), "2027-01-01");
    for (const char* empty : {"", "  \n", "0=soon"}) EXPECT_EQ(DateFromAnswer(empty, east, device), "2027-01-04");
}

// Property ids index both vectors, so slot 0 is only a filler. Ids 2, 3 and 4 are hammer, refresh
// and bomb; ids from 5 up have a name but no cap here.
BriskoTables Caps() {
    BriskoTables tables;
    tables.propertyMaxNumber = {
        {PropertyType::backLife, 5}, {PropertyType::hammer, 5}, {PropertyType::refresh, 5}, {PropertyType::bomb, 5}};
    tables.propertyIdToMaxNumber = {0, 5, 5, 5, 5};
    tables.propertyIdToNameDic = {"", "Revive", "Hammer", "Refresh", "Bomb", "Gold", "Silver", "Copper", "Diamonds"};
    return tables;
}

// The rows are static so that the returned reference outlives the call. Gold gives 2 of id 2 and
// 50 of id 8 a day for 30 days, and its third reward slot is left empty by the -1. Being first, it
// stays at index 0 whatever becomes of the short Silver row.
const CardRow& Gold() {
    static const std::vector<CardRow> rows = MonthlyCardManager::ReadCardTable(
        TextTable("id,name,r1,n1,c1,r2,n2,c2,r3,n3,c3,days,cur,price,desc,recharge,code\n"
                  "5,Gold,2,Hammer,2,8,Diamonds,50,-1,,,30,$,4.99,Daily hammers,11,gold\n"
                  "6,Silver,x\n"
                  "7,Copper,-1,,,,,,,,,7,$,0.99,Nothing daily,13,copper\n"));
    return rows.at(0);
}

TEST(MonthlyCards, DaysAreAddedAndUsedUpByTheCalendar) {
    GameDataManager record = GameDataManager::Fresh();
    monthlyCardManager.AddMonthlyCardDay(record, Gold(), "2027-01-04");
    EXPECT_EQ(record.goldMonthlyCardDays, 30);
    EXPECT_EQ(record.goldMonthlyCardStartComputeTime, "2027-01-04");
    EXPECT_EQ(record.isGoldMonthlyCardClaimed, 0);
    // Three days have passed since the 4th, so 30 - 3 = 27. The start moves to the 7th as well;
    // otherwise the same three days would be taken off again by the next update.
    monthlyCardManager.ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(record, "2027-01-07");
    EXPECT_EQ(record.goldMonthlyCardDays, 27);
    monthlyCardManager.AddMonthlyCardDay(record, Gold(),
                                         "2027-01-09");  // Days left: the start is moved by the count, not reset.
    EXPECT_EQ(record.goldMonthlyCardDays, 27 + 30 - 2);
    // 143 days after the 9th, far more than the 55 left: the count stops at 0 and the claimed flag
    // is set.
    monthlyCardManager.ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(record, "2027-06-01");
    EXPECT_EQ(record.goldMonthlyCardDays, 0);
    EXPECT_EQ(record.isGoldMonthlyCardClaimed, 1);

    // Counts and dates from a damaged save: the most days there are, started on the last or the first date there is.
    constexpr int kMost = std::numeric_limits<int>::max();
    record.goldMonthlyCardDays = kMost;
    record.goldMonthlyCardStartComputeTime = "9999-12-31";
    // The start lies after today, so the elapsed days are negative; subtracting them would push
    // the count past the largest int. The count stays and only the start comes back to today.
    monthlyCardManager.ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(record, "2027-01-04");
    EXPECT_EQ(record.goldMonthlyCardDays, kMost);
    EXPECT_EQ(record.goldMonthlyCardStartComputeTime, "2027-01-04");
    record.goldMonthlyCardStartComputeTime = "0001-01-01";
    monthlyCardManager.ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(record, "9999-12-31");
    EXPECT_EQ(record.goldMonthlyCardDays, kMost - *MonthlyCardManager::DaysBetween("0001-01-01", "9999-12-31"));
}

TEST(MonthlyCards, AClaimIsOnceADayAndWholeOrNothing) {
    const BriskoTables tables = Caps();
    GameDataManager record = GameDataManager::Fresh();
    std::vector<int> overflowing;
    EXPECT_EQ(monthlyCardManager.ClaimMonthlyCardReward(record, Gold(), "2027-01-04", tables, overflowing),
              ClaimResult::NoDays);
    monthlyCardManager.AddMonthlyCardDay(record, Gold(), "2027-01-04");
    // 3 + 2 lands exactly on the cap of 5, which still counts as fitting.
    record.hammerPropertyNumber = 3;
    EXPECT_EQ(monthlyCardManager.ClaimMonthlyCardReward(record, Gold(), "2027-01-04", tables, overflowing),
              ClaimResult::Claimed);  // Up to the cap.
    EXPECT_EQ(record.hammerPropertyNumber, 5);
    EXPECT_EQ(record.diamondsNumber, 50);
    // Diamonds from a card raise the balance but not the recharged total that welfare packages are
    // measured against.
    EXPECT_EQ(record.totalRechargeDiamondsNumber, 0);
    EXPECT_EQ(monthlyCardManager.ClaimMonthlyCardReward(record, Gold(), "2027-01-04", tables, overflowing),
              ClaimResult::AlreadyClaimed);
    monthlyCardManager.ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(record, "2027-01-05");
    EXPECT_EQ(record.isGoldMonthlyCardClaimed, 0);
    // A new day makes the card claimable again, but 5 + 2 hammers would pass the cap. The
    // diamonds, which would have fitted, are held back too.
    EXPECT_EQ(monthlyCardManager.ClaimMonthlyCardReward(record, Gold(), "2027-01-05", tables, overflowing),
              ClaimResult::Overflow);
    EXPECT_THAT(overflowing, ElementsAre(2));
    EXPECT_EQ(MonthlyCardManager::LimitTip(overflowing, tables), "Hammer,number reach the limit.");
    EXPECT_EQ(record.diamondsNumber, 50);
}

TEST(Welfare, PackagesAreClaimedOnceACampaignWithEnoughRechargedDiamonds) {
    const BriskoTables tables = Caps();
    // A package row is its id, pairs of property id and count, and last the recharged diamonds it
    // needs: package 1 holds one hammer and one refresh for 100.
    const char* const text =
        "start,2027-01-01\nend,2030-12-31\nrules,Recharge and claim\npackages\n"
        "1,2,1,3,1,,,,,100\n2,4,2,8,500,,,,,300\n9,2,1,,,,,,,1\n";
    const WelfareCampaign campaign = WelfareManager::ReadWelfareTable(TextTable(text));
    EXPECT_EQ(campaign.packages.size(), 3U);
    EXPECT_TRUE(campaign.IsOpen("2027-01-01"));
    EXPECT_TRUE(campaign.IsOpen("2030-12-31"));
    EXPECT_FALSE(campaign.IsOpen("2031-01-01"));

    GameDataManager record = GameDataManager::Fresh();
    // A flag left from another campaign is cleared by the first check, which also remembers this
    // campaign, so the second check finds no change.
    record.isWelfare1Claimed = 1;
    EXPECT_TRUE(welfareManager.JudgeWelfareIsChanged(record, campaign));
    EXPECT_EQ(record.isWelfare1Claimed, 0);
    EXPECT_FALSE(welfareManager.JudgeWelfareIsChanged(record, campaign));

    std::vector<int> overflowing;
    record.totalRechargeDiamondsNumber = 99;
    EXPECT_EQ(welfareManager.ClaimWelfare(record, campaign, 1, "2027-02-01", tables, overflowing),
              WelfareClaim::TooFewDiamonds);
    // Exactly 100 is enough, which leaves the date as the only reason for the refusal that
    // follows.
    record.totalRechargeDiamondsNumber = 100;
    EXPECT_EQ(welfareManager.ClaimWelfare(record, campaign, 1, "2031-02-01", tables, overflowing),
              WelfareClaim::Closed);
    EXPECT_EQ(welfareManager.ClaimWelfare(record, campaign, 1, "2027-02-01", tables, overflowing),
              WelfareClaim::Claimed);
    EXPECT_EQ(record.hammerPropertyNumber, 1);
    EXPECT_EQ(record.refreshPropertyNumber, 1);
    EXPECT_EQ(welfareManager.ClaimWelfare(record, campaign, 1, "2027-02-01", tables, overflowing),
              WelfareClaim::AlreadyClaimed);
    EXPECT_EQ(record.hammerPropertyNumber, 1);
    // The campaign is open and the total well above the 1 this package asks, so it is the id 9
    // that is refused, although its row was read.
    EXPECT_EQ(welfareManager.ClaimWelfare(record, campaign, 9, "2027-02-01", tables, overflowing),
              WelfareClaim::NotClaimable);
    record.totalRechargeDiamondsNumber = 300;
    EXPECT_EQ(welfareManager.ClaimWelfare(record, campaign, 2, "2027-02-01", tables, overflowing),
              WelfareClaim::Claimed);
    EXPECT_EQ(record.bombPropertyNumber, 2);
    EXPECT_EQ(record.diamondsNumber, 0);  // Diamonds in a package are shown, not given.
}

}  // namespace
}  // namespace helvon::brisko
