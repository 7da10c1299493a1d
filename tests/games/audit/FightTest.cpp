/*
 * Tests the fight's rules without a scene: who acts next, who is struck, when a fight ends and how
 * a result is booked. The TurnFight tests set up a fight from the small tables or fill in its
 * fighters by hand, then ask for turns and targets one at a time or let PlayOut finish it. The
 * others go through the endless enemy choice, the tower's rules and the counter that prices tries.
 * Those on the tower compare the saved record too, so a result that isn't stored fails.
 */
#include "games/audit/fight/FightBooking.h"
#include "games/audit/rules/QuantityCounter.h"
#include "games/audit/tower/TowerRules.h"
#include "support/AuditGameTest.h"

namespace helvon::DrovicGame {
namespace {

using testing::ElementsAre;

// The pets made here share position 0, so the order in which they act can come only from their
// place in the list.
AuditPet InLineup(int card, int level = 1) {
    return {.cardid = card, .level = level, .isGoFight = true, .fightPos = 0};
}

// Which pets act, as "p0" for the player's first.
std::vector<std::string> Order(TurnFight& fight, int turns) {
    // The index is the pet's distance from the start of its side's list. The turns are really used
    // up, so a second call goes on where the first one stopped; the list is shorter when nobody
    // can act.
    std::vector<std::string> order;
    for (int i = 0; i < turns; ++i) {
        TurnFighter* pet = fight.NextTurn();
        if (!pet) break;
        auto& side = fight.Pets(pet->teamId);
        order.push_back((pet->teamId == TurnFight::kPlayerTeam ? "p" : "e") + std::to_string(pet - side.data()));
    }
    return order;
}

TEST(TurnFight, SidesTakeTurnsInListOrderAndTheDeadDropOut) {
    const AuditTables tables = SmallTables();
    MyPlayer player;
    // The third pet is not in the lineup and is skipped, so "p2" below is the fourth in this list.
    player.petList = {InLineup(0), InLineup(1), {.cardid = 2, .level = 1}, InLineup(2)};
    SingleGameEnemyConf enemy{.petList = {{.cardid = 0, .level = 1}, {.cardid = 1, .level = 1}}};
    TurnFight fight;
    fight.CreateOneFight(player, tables, enemy, 4);
    ASSERT_EQ(fight.playerPetRoles.size(), 3U);
    EXPECT_EQ(fight.enemyPetRoles[0].maxHp, 140);  // 100 + 10 for each of 4 extra levels.
    EXPECT_THAT(Order(fight, 7), ElementsAre("p0", "p1", "p2", "e0", "e1", "p0", "p1"));
    // After seven turns p2 would be next. With no hit points left it is passed over, and the
    // enemy's side follows at once.
    fight.playerPetRoles[2].currentHp = 0;
    EXPECT_THAT(Order(fight, 3), ElementsAre("e0", "e1", "p0"));
}

TEST(TurnFight, TheFirstSixLineupPetsFight) {
    const AuditTables tables = SmallTables();
    MyPlayer player;
    // Eight pets are marked for the lineup, two more than may fight.
    for (int i = 0; i < 8; ++i) player.petList.push_back(InLineup(i % 3));
    TurnFight fight;
    fight.CreateOneFight(player, tables, SingleGameEnemyConf{}, 0);
    EXPECT_EQ(fight.playerPetRoles.size(), 6U);
}

TEST(TurnFight, AFightInWhichNobodyCanActIsLost) {
    const AuditTables tables = SmallTables();
    TurnFight fight;
    fight.CreateOneFight(MyPlayer{}, tables, SingleGameEnemyConf{}, 0);
    // With no pet on either side there is no turn to give, and PlayOut must end as a loss instead
    // of looping.
    EXPECT_EQ(fight.NextTurn(), nullptr);
    EXPECT_FALSE(fight.PlayOut());
}

TEST(TurnFight, TheLastEnemyPetLeavesItsLeaderToTheNextStrike) {
    const AuditTables tables = SmallTables();
    MyPlayer player;
    player.petList = {InLineup(0), InLineup(0)};
    TurnFight fight;
    fight.CreateOneFight(player, tables, SingleGameEnemyConf{.petList = {{.cardid = 1, .level = 1}}}, 0);
    // The pet has 5 hit points left and takes a blow of 20 from the first pet. The leader becomes
    // a target only for the second pet's turn, once the enemy's pets are dead.
    fight.enemyPetRoles[0].currentHp = 5;
    TurnFight::Damage(*fight.FindTarget(*fight.NextTurn()), 20);
    EXPECT_TRUE(fight.enemyPetRoles[0].IsDead());
    EXPECT_EQ(fight.FindTarget(*fight.NextTurn()), &fight.enemyBossRole);
    // PlayOut carries on from a half-played fight, so tests can prepare a position first.
    EXPECT_TRUE(fight.PlayOut());
}

TEST(TurnFight, FewerHitPointsLeftGiveMoreStars) {
    TurnFight fight;
    // 50 and 80 sit on the borders. Exactly 50 gives one star although 40 gives three and 60 two,
    // so a changed comparison shows up here.
    for (auto [left, stars] : {std::pair{40, 3}, {60, 2}, {50, 1}, {80, 1}, {90, 1}, {0, 3}}) {
        fight.playerPetRoles = {{.currentHp = left, .maxHp = 100}};
        EXPECT_EQ(fight.Stars(), stars) << left;
    }
}

TEST(TurnFight, ASidesHitPointsCountItsLeader) {
    TurnFight fight;
    fight.playerPetRoles = {{.currentHp = 30, .maxHp = 50}, {.currentHp = 0, .maxHp = 40}};
    fight.playerBossRole = {.currentHp = 1, .maxHp = 1};
    // 30 + 0 + 1 = 31 of 50 + 40 + 1 = 91. A dead pet adds nothing to the first sum but still
    // counts in the second.
    const SideHp side = fight.SendRoleHPChanged(true);
    EXPECT_EQ(std::tuple(side.HP, side.MaxHP), std::tuple(31, 91));
}

TEST_F(AuditGameTest, TheEndlessFightWalksTheEnemyListAndGrowsEachPass) {
    MyPlayer player;
    tables.enemyConfList.resize(4);
    // With four enemies, 9 beaten are two full passes and one more: 9 / 4 = 2 gives 8 extra
    // levels, four a pass, and the remainder 1 names the enemy. 4 beaten start the second pass at
    // enemy 0.
    for (auto [beaten, enemy, extra] : {std::tuple{9, 1, 8}, {2, 2, 0}, {4, 0, 4}}) {
        player.lastEnemyId = beaten;
        const auto chosen = ChooseEndlessEnemy(player, tables);
        EXPECT_EQ(std::tuple(chosen->enemyId, chosen->addLevel), std::tuple(enemy, extra));
    }
    // An empty list allows no division by its length, so the answer is no enemy.
    tables.enemyConfList.clear();
    EXPECT_FALSE(ChooseEndlessEnemy(player, tables));
}

TEST_F(AuditGameTest, ATowerWinBooksStarsAndRewardsAndALossTheEnemysHitPoints) {
    NewRole();
    const TowerRules tower(Store());
    Player().PlayerIntAttr_PlateauChallengeCount = 2;
    const int64_t gold = Player().gold;
    // Fight gives an optional: a refused fight has no value and equals neither true nor false, so
    // this check also proves that the fight took place.
    ASSERT_EQ(tower.Fight(0, 0), true);
    const MyPlayer saved = SavedRecord();
    EXPECT_EQ(saved.PlayerIntAttr_PlateauTop, 1);
    EXPECT_EQ(saved.PlayerIntAttr_PlateauChallengeCount, 1);
    EXPECT_EQ(saved.lastEnemyId, 1);
    EXPECT_EQ(saved.gold, gold + 100 + 10);  // The enemy's gold and milestone 0.
    EXPECT_TRUE(saved.fightTowerData.fightChapterDataList[0].roundDataList[0].Clear);
    EXPECT_GT(saved.fightTowerData.fightChapterDataList[0].roundDataList[0].Stars, 0);
    EXPECT_EQ(tower.Look(0, 0), RoundLook::Cleared);
    EXPECT_EQ(tower.Look(0, 1), RoundLook::Open);
    EXPECT_EQ(tower.Look(0, 2), RoundLook::LockedByProgress);

    // One pet of level 1 is weak enough to lose. The round is far beyond the player's top of 1,
    // and Fight still plays it; Look is what tells whether a round is locked.
    for (AuditPet& pet : Player().petList) pet.level = 1;
    Player().petList.resize(1);
    ASSERT_EQ(tower.Fight(1, 9), false);
    const FightTowerRoundData& lost = *Player().GetFightTowerData(1, 9);
    EXPECT_FALSE(lost.Clear);
    EXPECT_GT(lost.enemyHP, 0);
    // The enemy's remaining hit points are kept with the round, and the damage done makes its bar
    // shorter than full.
    EXPECT_LT(tower.BarWidth(1, 9), TowerRules::kBarWidth);
    EXPECT_EQ(Player().PlayerIntAttr_PlateauChallengeCount, 0);

    // The two fights used up both tries, so this one is refused with a tip and gives no value.
    EXPECT_EQ(tower.Fight(0, 1), std::nullopt);
    EXPECT_THAT(shown, testing::Contains("tip 10234"));
}

TEST_F(AuditGameTest, TheTowerOpensOnTheChapterAfterTheNextLevel) {
    NewRole();
    const TowerRules tower(Store());
    EXPECT_EQ(tower.TopChapter(), 0);
    // The chapter comes from the top plus one: (9 + 1) / 10 = 1. The screen opens there although
    // round 9 of chapter 0 is still to be won and chapter 1 is locked.
    Player().PlayerIntAttr_PlateauTop = 9;
    EXPECT_EQ(tower.TopChapter(), 1);
    EXPECT_EQ(tower.Look(1, 0), RoundLook::LockedByProgress);
    EXPECT_EQ(tower.Look(0, 9), RoundLook::Open);
    EXPECT_EQ(tower.Look(2, 5), std::nullopt);  // Rows 20 to 24 make no chapter.
    // Round 3 is within the player's progress, so it is the level condition alone that locks it
    // now.
    tables.FightTowerConfigList[3].UnLockLevel = 5;
    EXPECT_EQ(tower.Look(0, 3), RoundLook::LockedByLevel);
}

TEST_F(AuditGameTest, ExtraTowerTriesCostMoreEachAndNeedTheDiamonds) {
    // The tries cost 100, 200 and then 300 each, so five come to 100 + 200 + 300 + 300 + 300 =
    // 1200.
    for (auto [count, price] : {std::pair{1, 100}, {2, 300}, {3, 600}, {5, 1200}}) {
        EXPECT_EQ(TowerRules::PriceOfTries(count), price);
    }
    NewRole();
    const TowerRules tower(Store());
    // One diamond less than three tries cost. Nothing may be sold, not even the two that could be
    // paid for.
    Player().diamonds = 599;
    Player().PlayerIntAttr_PlateauChallengeCount = 0;
    EXPECT_FALSE(tower.BuyTries(3));
    EXPECT_THAT(shown, ElementsAre("tip 10119"));
    Player().diamonds = 600;
    EXPECT_TRUE(tower.BuyTries(3));
    EXPECT_EQ(std::tuple(SavedRecord().diamonds, SavedRecord().PlayerIntAttr_PlateauChallengeCount), std::tuple(0, 3));
}

TEST(QuantityCounter, UnitsCostTheNextPriceAndOnlyAddedOnesComeOff) {
    QuantityCounter counter(0, {100, 200, 300});
    // Past the end of the list the last price holds: 100 + 200 + 300 + 300 = 900. Taking one off
    // gives back the latest price, 300.
    counter.Add(4);
    EXPECT_EQ(std::tuple(counter.curNumber, counter.totalCount), std::tuple(4, int64_t{900}));
    counter.Sub();
    EXPECT_EQ(std::tuple(counter.curNumber, counter.totalCount), std::tuple(3, int64_t{600}));
    // Taking off more than were added stops at the starting number, with the total back at 0.
    counter.Sub(10);
    EXPECT_EQ(std::tuple(counter.curNumber, counter.totalCount), std::tuple(0, int64_t{0}));

    QuantityCounter started(5, {100});
    started.Sub();
    EXPECT_EQ(started.curNumber, 5);  // None was added here.
}

}  // namespace
}  // namespace helvon::DrovicGame
