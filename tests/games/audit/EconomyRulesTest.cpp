/*
 * Runs the shop, sign-in, mail, lineup, equipment, work and recharge rules on a new role or on
 * small tables. Most tests set an exact balance, act, and then compare the live record from
 * Player() with the stored one from SavedRecord(), which shows that a change was also saved. The
 * fixture collects the messages to the player in shown, in order, so a refusal can be told from a
 * success. Balances are often one short of a price and then equal to it, to pin the limit.
 */
#include "games/audit/rules/EquipRules.h"
#include "games/audit/rules/LineupRules.h"
#include "games/audit/rules/MailRules.h"
#include "games/audit/rules/RechargeList.h"
#include "games/audit/rules/ShopRules.h"
#include "games/audit/rules/SignIn.h"
#include "games/audit/rules/WorkRules.h"
#include "support/AuditGameTest.h"
#include "support/Stepping.h"

namespace helvon::DrovicGame {
namespace {

using testing::ElementsAre;

TEST_F(AuditGameTest, TheShopSellsGoldPetsAndEquipmentInOneChangeEach) {
    NewRole();
    ShopRules shop(Store());
    // One gold offer comes first, then three pets at 1 to 3 and two pieces of equipment at 4 and
    // 5; the indexes given to Buy below rest on this order.
    ASSERT_EQ(shop.Rows().size(), 1U + 3 + 2);
    EXPECT_EQ(shop.Rows()[1].title, "Ember");
    EXPECT_EQ(shop.Rows()[3].costId, static_cast<int>(ResourceIDEnum::Diamond));

    // One diamond short of the price of 500: the refusal must leave both currencies as they were.
    Player().diamonds = 499;
    EXPECT_FALSE(shop.Buy(0));
    EXPECT_EQ(std::tuple(Player().diamonds, Player().gold), std::tuple(499, int64_t{0}));
    Player().diamonds = 500;
    EXPECT_TRUE(shop.Buy(0));
    EXPECT_EQ(std::tuple(SavedRecord().diamonds, SavedRecord().gold), std::tuple(0, int64_t{5000}));

    // Twelve pets fill the list, so the purchase is refused and the gold stays at 5000.
    Player().petList.resize(12);
    EXPECT_FALSE(shop.Buy(1));
    EXPECT_EQ(Player().gold, 5000);
    EXPECT_TRUE(shop.Buy(4));  // Equipment still sells.
    EXPECT_EQ(SavedRecord().EquipList.size(), 1U);
    EXPECT_THAT(shown, ElementsAre("notEnough", "items 1", "tip 10235", "items 1"));
}

TEST_F(AuditGameTest, SigningInPaysEachDayOnceAndTheSeventhAPet) {
    NewRole();
    const SignIn sign(Store());
    for (int day = 1; day <= 7; ++day) {
        // The balance is taken before both calls, so the sum below proves two things at once: day
        // 4 pays 4000, and the second try on the same day adds nothing.
        const int diamonds = Player().diamonds;
        ASSERT_TRUE(sign.Sign()) << day;
        EXPECT_FALSE(sign.Sign());
        EXPECT_EQ(Player().diamonds, diamonds + 1000 * day);
        PassTime(86400 * (day == 3 ? 3 : 1));  // A missed day loses nothing.
    }
    // The three pets of a new role and the one from the seventh day.
    EXPECT_EQ(SavedRecord().petList.size(), 4U);
    EXPECT_EQ(shown.back(), "items 2");
    // The loop ended by passing one more day, so a new round of seven begins and the progress goes
    // back to zero.
    EXPECT_TRUE(sign.Refresh());
    EXPECT_EQ(Player().signProgress, 0);
}

TEST_F(AuditGameTest, CollectingMailsGrantsTheirRewardsOnce) {
    NewRole();
    MailRules mails(Store());
    // Mails a new role may already hold would disturb the sums and the indexes below.
    Player().mailList.clear();
    const RewardData diamonds{ResourceTypeEnum::Currency, 1, 128};
    Player().AddMail("a", "1", {diamonds});
    Player().AddMail("b", "2", {{ResourceTypeEnum::Currency, 1, 328}});
    Player().AddMail("c", "3");
    const int before = Player().diamonds;
    mails.CollectAll();
    mails.CollectAll();
    // 128 + 328 = 456, although CollectAll ran twice. Both rewards come in one message, and the
    // mail without a reward is marked as collected too.
    EXPECT_EQ(SavedRecord().diamonds, before + 456);
    EXPECT_THAT(shown, ElementsAre("items 2"));
    for (const AuditMail& mail : SavedRecord().mailList) EXPECT_TRUE(mail.isGet && mail.rewards.empty());

    Player().AddMail("d", "4", {diamonds});
    // The three earlier mails keep indexes 0 to 2, so the new one is at 3. Its 128 brings the sum
    // to 584.
    mails.Select(3);
    mails.Collect();
    EXPECT_EQ(SavedRecord().diamonds, before + 584);
    mails.Delete();
    EXPECT_EQ(Player().mailList.size(), 3U);
    EXPECT_EQ(mails.Selected(), 0);
    mails.DeleteAll();
    Player().AddMail("e", "5", {diamonds});
    mails.Collect();  // Nothing is selected.
    mails.Delete();
    // The mail added last is still there and uncollected: with no selection, Collect and Delete
    // must not fall back on the first mail.
    EXPECT_EQ(Player().mailList.size(), 1U);
    EXPECT_FALSE(Player().mailList[0].isGet);
}

TEST_F(AuditGameTest, TheLineupHasSixSlotsAndLevelsCostGold) {
    NewRole();
    const LineupRules lineup(Store());
    EXPECT_THAT(lineup.Occupied(), ElementsAre(true, true, true, false, false, false));
    // Five more pets take indexes 3 to 7, enough to fill the slots and still have one to refuse.
    for (int card = 0; card < 5; ++card) Store().Resources().AddResource(Player(), ResourceTypeEnum::Card, 0, 1);
    EXPECT_EQ(lineup.GoFight(3, 3), 4);
    EXPECT_EQ(lineup.GoFight(4, 4), 5);
    // This pet does get the sixth slot, as the occupied slots show further down; -1 here means
    // that no slot is free afterwards. The next call gives -1 as well, but leaves its pet out and
    // shows a tip.
    EXPECT_EQ(lineup.GoFight(5, 5), -1);
    EXPECT_EQ(lineup.GoFight(6, 5), -1);
    EXPECT_EQ(shown.back(), "tip 10235");
    EXPECT_FALSE(Player().petList[6].isGoFight);
    lineup.NotFight(1);
    EXPECT_EQ(lineup.LineupSize(), 5);
    EXPECT_THAT(lineup.Occupied(), ElementsAre(true, false, true, true, true, true));
    EXPECT_FALSE(lineup.IsAllGoFight());

    EXPECT_EQ(lineup.LevelUpPrice(0), 300);  // Level 3 of a pet that costs 100.
    Player().gold = 299;
    EXPECT_FALSE(lineup.AddLevel(0));
    Player().gold = 300;
    EXPECT_TRUE(lineup.AddLevel(0));
    EXPECT_EQ(lineup.LevelUpPrice(0), 400);
    EXPECT_EQ(std::tuple(SavedRecord().gold, SavedRecord().petList[0].level), std::tuple(int64_t{0}, 4));
}

TEST_F(AuditGameTest, EquipmentLevelsCostGoldAndCopiesInUseStayWithinThoseOwned) {
    NewRole();
    const EquipRules equip(Store());
    // Three copies of equipment 2 share one entry in the list, which counts how many are in use.
    // The rules take the equipment's id, while the checks read entry 0.
    Store().Resources().AddResource(Player(), ResourceTypeEnum::Equip, 2, 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(equip.GoFight(2));
    EXPECT_FALSE(equip.GoFight(2));
    EXPECT_THAT(shown, ElementsAre("tip 10140"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(equip.UnLoad(2));
    EXPECT_FALSE(equip.UnLoad(2));
    EXPECT_EQ(SavedRecord().EquipList[0].gofightCount, 0);

    // 80 is exactly the price of the first level-up, so the second fails for want of gold. Id 9 is
    // not owned and is refused too.
    Player().gold = 80;
    EXPECT_TRUE(equip.UpLevel(2));
    EXPECT_FALSE(equip.UpLevel(2));
    EXPECT_EQ(std::tuple(SavedRecord().gold, SavedRecord().EquipList[0].zbLV), std::tuple(int64_t{0}, 2));
    EXPECT_FALSE(equip.UpLevel(9));
}

TEST_F(AuditGameTest, WorksOpenAndGrowForGoldAndPayByTheirLevel) {
    NewRole();
    const WorkRules works(Store());
    Player().gold = 400;
    EXPECT_FALSE(works.CanOpen(0));
    EXPECT_FALSE(works.Open(0));
    // Opening costs 500, which leaves 100 and puts the work at level 1.
    Player().gold = 600;
    EXPECT_TRUE(works.Open(0));
    EXPECT_EQ(SavedRecord().gold, 100);
    EXPECT_EQ(SavedRecord().workList[0].level, 1);

    Player().gold = 500;
    EXPECT_TRUE(works.LevelUp(0));  // 100 + 1 × 100
    EXPECT_TRUE(works.LevelUp(0));  // 100 + 2 × 100
    EXPECT_EQ(Player().gold, 0);
    EXPECT_TRUE(works.IsMax(0));
    // With 1000 gold at hand, the refusal can come only from the top level, 3.
    Player().gold = 1000;
    EXPECT_FALSE(works.LevelUp(0));
    EXPECT_EQ(works.CycleSeconds(0), 65);
    works.PayCycle(0);
    // A cycle pays 50 and another 50 for each level, so level 3 adds 200 and the saved gold is
    // 1200.
    EXPECT_EQ(SavedRecord().gold, 1000 + 50 + 3 * 50);
}

TEST(RechargeListTest, TheViewsListTheOffersFromTheFourthRowThatGiveWhatTheyShow) {
    AuditTables t = SmallTables();
    // Row 5 now gives no diamonds and row 6 gives gold as well. Row 5 leaves the diamond view yet
    // stays in the full one, which doesn't look at what a row gives.
    t.rechargeConfList[4].Diamond = 0;
    t.rechargeConfList[5].Gold = 60;
    const auto numbers = [&t](ShowVIPPanelType type) {
        std::vector<int> listed;
        for (const SingleGameRechargeConf* row : RechargeList::Listed(t, type)) listed.push_back(row->OrderNo);
        return listed;
    };
    EXPECT_THAT(numbers(ShowVIPPanelType::All), ElementsAre(4, 5, 6));
    EXPECT_THAT(numbers(ShowVIPPanelType::Diamond), ElementsAre(4, 6));
    EXPECT_THAT(numbers(ShowVIPPanelType::Gold), ElementsAre(6));

    // The same name at order numbers 10 and 9 marks the border: from 10 the "&" turns into a line
    // break, at 9 it stays.
    SingleGameRechargeConf row{.OrderNo = 10, .OrderName = "Big&chest&of gems"};
    EXPECT_EQ(RechargeList::Title(row), "Big\nchest\nof gems");
    row.OrderNo = 9;
    EXPECT_EQ(RechargeList::Title(row), "Big&chest&of gems");
}

}  // namespace
}  // namespace helvon::DrovicGame
