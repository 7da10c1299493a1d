/*
 * Checks the economy of one player record: shop purchases, month cards, bags, the free potion,
 * revives and plain payments. A test edits the record that PlayerManager holds in memory, calls
 * Offers or ResourceTool on it, and reads the result from memory or, through Saved, from the file.
 * Reading the file shows that the call itself saved the change. The dates follow from the test's
 * clock, which starts at 4 January 2027 and is moved on with PassTime.
 */
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "games/jovara/economy/Offers.h"
#include "games/jovara/economy/ResourceTool.h"
#include "games/jovara/record/PlayerManager.h"
#include "support/HomeTest.h"

namespace helvon::jovara {
namespace {

class Economy : public HomeTest {
protected:
    Economy() {
        player.account = "ann";
        players->SavePlayer();
    }

    MyPlayer Saved() const { return FromJson<MyPlayer>(ReadFile(PlayerManager::GetPlayerDataSavePath("ann"))); }
    static JovaraPropConf Hammers(int cost) {
        return {.name = "hammer", .getType = ResourceTypeEnum::Hammer, .getCount = 1, .cost = cost};
    }

    // player refers into players, so players has to be declared first. The constructor sets the
    // account before it saves, because Saved looks for the file under that name.
    Ref<PlayerManager> players = Make<PlayerManager>();
    MyPlayer& player = players->GetPlayer();
};

TEST_F(Economy, TheShopSellsUpToTheCapAndOnlyForTheDiamonds) {
    player.hammer = 18;
    player.diamonds = 100;
    // 18 hammers plus 3 would pass the cap of 20, so nothing is sold or charged. Two fit exactly
    // and cost 2 * 30, which leaves 40 diamonds, too few for the potion at 50 below.
    EXPECT_EQ(Offers::BuyProps(player, Hammers(30), 3), Offers::Bought::OverCap);
    EXPECT_EQ(player.diamonds, 100);
    EXPECT_EQ(Offers::BuyProps(player, Hammers(30), 2), Offers::Bought::Done);
    EXPECT_EQ(Saved().hammer, 20);
    EXPECT_EQ(Saved().diamonds, 40);

    player.rvitalizer = 0;
    const JovaraPropConf potions{.getType = ResourceTypeEnum::Revitalizer, .getCount = 1, .cost = 50};
    EXPECT_EQ(Offers::BuyProps(player, potions, 1), Offers::Bought::TooFewDiamonds);
    EXPECT_EQ(Saved().rvitalizer, 0);
    EXPECT_EQ(log.Take(LogType::Log, "Revitalizer:1"), 1);
}

TEST_F(Economy, AQuantityStaysBetweenOneAndAPriceThatCannotOverflow) {
    EXPECT_EQ(Offers::ClampUnits(0), 1);
    EXPECT_EQ(Offers::ClampUnits(-10), 1);
    EXPECT_EQ(Offers::ClampUnits(11), 11);
    EXPECT_EQ(Offers::ClampUnits(std::numeric_limits<int>::max()), Offers::kMostUnits);
    // Unbounded, 9999 units at this price would cost less than nothing.
    player.diamonds = 1000;
    // 9999 * 2^30 would wrap to -2^30 in 32 bits, since 9999 leaves 3 when divided by 4. With
    // getCount at 0 the hammers stay under their cap, so the price alone decides.
    const JovaraPropConf dear{.getType = ResourceTypeEnum::Hammer, .getCount = 0, .cost = 1 << 30};
    EXPECT_EQ(Offers::BuyProps(player, dear, 9999), Offers::Bought::TooFewDiamonds);
    EXPECT_EQ(player.diamonds, 1000);
}

TEST_F(Economy, AMonthCardRunsThirtyDaysAndGivesOneClaimADay) {
    player.yinYueCardMaturityTime = PlayerManager::setYueCardMaturityTime(player.yinYueCardMaturityTime);
    const Offers::Card card = Offers::CardOf(player, 2);
    EXPECT_EQ(*card.end, (DateTime{2027, 2, 3}.ToSeconds()));
    EXPECT_EQ(Offers::getYueCardHaveDays(*card.end), 30);

    const Rewards daily{{ResourceTypeEnum::Diamond, ResourceTypeEnum::Hammer}, {60, 1}};
    Offers::ClaimCard(player, 2, daily);
    EXPECT_TRUE(Offers::IsClaimedToday(player, 2));
    EXPECT_EQ(Saved().getYinYueCardRewardDate, "20270104");
    EXPECT_EQ(Saved().diamonds, 60);

    PassTime(29 * 86400.0);
    EXPECT_EQ(Offers::getYueCardHaveDays(*card.end), 1);
    EXPECT_FALSE(Offers::IsClaimedToday(player, 2));
    PassTime(86400);
    EXPECT_EQ(Offers::getYueCardHaveDays(*card.end), 0);

    // Ten days after the card ran out it is 13 February, so a new 30 days count from today and end
    // on 15 March. A card that still runs is extended from its own end instead: 15 March plus 30
    // days is 14 April.
    PassTime(10 * 86400.0);
    EXPECT_EQ(PlayerManager::setYueCardMaturityTime(*card.end), (DateTime{2027, 3, 15}.ToSeconds()));
    player.tongYueCardMaturityTime = PlayerManager::setYueCardMaturityTime(0);
    EXPECT_EQ(PlayerManager::setYueCardMaturityTime(player.tongYueCardMaturityTime),
              (DateTime{2027, 4, 14}.ToSeconds()));

    // Ends that no date holds, as a damaged save may give them: long over, or running to the last date there is.
    constexpr int64_t kFar = std::numeric_limits<int64_t>::max();
    EXPECT_LT(Offers::getYueCardHaveDays(-kFar), 0);
    EXPECT_GT(Offers::getYueCardHaveDays(kFar), 0);
    // An end far in the past acts like no card at all, and one far in the future is held at the
    // last date, to which the 30 days are still added.
    EXPECT_EQ(PlayerManager::setYueCardMaturityTime(-kFar), PlayerManager::setYueCardMaturityTime(0));
    EXPECT_EQ(PlayerManager::setYueCardMaturityTime(kFar), (DateTime{9999, 12, 31}.AddDays(30).ToSeconds()));
}

TEST_F(Economy, ABagOpensAtItsThresholdAndIsClaimedWithItsFlag) {
    const JovaraActivityConf bag{.needRechargeDiamonds = 500};
    player.rechargeDiamonds = 499;
    EXPECT_FALSE(Offers::IsBagOpen(player, bag));
    player.rechargeDiamonds = 500;
    EXPECT_TRUE(Offers::IsBagOpen(player, bag));
    Offers::ClaimBag(player, 2, {{ResourceTypeEnum::Revitalizer}, {2}});
    EXPECT_TRUE(Saved().isGetActivityBag_2);
    EXPECT_EQ(Saved().rvitalizer, 2);
}

TEST_F(Economy, TheFreePotionComesOnceAndARevivePaysAPotionForFullHearts) {
    EXPECT_TRUE(Offers::ClaimFreePotion(player));
    EXPECT_FALSE(Offers::ClaimFreePotion(player));
    EXPECT_EQ(Saved().rvitalizer, 1);
    EXPECT_EQ(Saved().IsGetReviveReward, 1);

    player.HP = 0;
    // A revive takes one potion and one from LeftReviveCount, and fills the hearts to 5.
    EXPECT_TRUE(Offers::Revive(player));
    EXPECT_EQ(Saved().HP, 5);
    EXPECT_EQ(Saved().rvitalizer, 0);
    EXPECT_EQ(Saved().LeftReviveCount, 1);
    player.LeftReviveCount = 0;
    player.HP = 0;
    EXPECT_FALSE(Offers::Revive(player));
    EXPECT_EQ(player.HP, 0);
}

TEST_F(Economy, APaymentThatTheStockCannotMeetChangesNothing) {
    int events = 0;
    Subscription counting = ResourceTool::Instance().ResourceChangeEvent.Subscribe([&](ResourceTypeEnum) { ++events; });
    player.life = 1;
    EXPECT_FALSE(ResourceTool::Instance().SubResource(player, ResourceTypeEnum::Life, 2));
    EXPECT_TRUE(ResourceTool::Instance().SubResource(player, ResourceTypeEnum::Life, 1));
    // MonthlyCard_2 passes although the test gave the record none of it. Payments that pass raise
    // the event and the refused one does not, which makes two.
    EXPECT_TRUE(ResourceTool::Instance().SubResource(player, ResourceTypeEnum::MonthlyCard_2, 5));
    EXPECT_EQ(player.life, 0);
    EXPECT_EQ(events, 2);
}

}  // namespace
}  // namespace helvon::jovara
