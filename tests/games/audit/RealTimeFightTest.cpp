/*
 * Builds a real-time fight and checks its line-up, then books results of such fights into a
 * player's record.
 */
#include "games/audit/fight/FightBooking.h"
#include "games/audit/fight/RealTimeFight.h"
#include "support/AuditGameTest.h"

namespace helvon::DrovicGame {
namespace {

TEST(RealTimeFight, EveryLineupPetTakesPartAndLeadersGrowWithTheExtraLevels) {
    const AuditTables tables = SmallTables();
    MyPlayer player;
    // All seven share one card, and each still has to get its own fighter.
    for (int i = 0; i < 7; ++i) player.petList.push_back({.cardid = 0, .level = 1, .isGoFight = true});
    RealTimeFight fight;
    fight.CreateOneFight(player, tables, tables.enemyConfList[0], 3, 0);
    const auto& mine = fight.Side(RealTimeFight::kPlayerTeam);
    // Seven pets and the leader, who takes place 0, so the pets stand at 1 to 7.
    ASSERT_EQ(mine.size(), 8U);
    EXPECT_EQ(mine[0].maxHp, 250);  // 100 and 50 for each extra level.
    EXPECT_EQ(mine[7].position.x, 7);
    EXPECT_EQ(fight.Side(RealTimeFight::kEnemyTeam)[1].maxHp, 130);
}

TEST_F(AuditGameTest, ARealTimeWinCountsAnEnemyAndPaysItsRewardsAndALossNothing) {
    NewRole();
    Player().lastEnemyId = 2;
    const int64_t gold = Player().gold;
    BookEndlessFight(Store(), false, 1);
    // The loss leaves the enemy at 2, so the win moves on to 3 and pays 200 gold.
    EXPECT_EQ(Player().lastEnemyId, 2);
    BookEndlessFight(Store(), true, 1);
    EXPECT_EQ(SavedRecord().lastEnemyId, 3);
    EXPECT_EQ(SavedRecord().gold, gold + 200);  // Level 3 is no milestone of 5.
    EXPECT_EQ(Player().PlayerIntAttr_PlateauChallengeCount, SavedRecord().PlayerIntAttr_PlateauChallengeCount);
}

}  // namespace
}  // namespace helvon::DrovicGame
