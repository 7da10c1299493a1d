/*
 * Checks that the tables from the content script make a tower that a growing player can finish and
 * an idle one can't. The fixture puts those tables in place of its own before it makes a role.
 * FightNext and Grow then act as a player would: fight the next level, and after a loss earn gold
 * and spend it. Results shift with the content, so the tower test checks bounds rather than exact
 * rounds.
 */
#include "engine/core/Files.h"
#include "engine/reflect/ContentReader.h"
#include "games/audit/rules/LineupRules.h"
#include "games/audit/rules/WorkRules.h"
#include "games/audit/tower/TowerRules.h"
#include "script/LuaState.h"
#include "support/AuditGameTest.h"
#include "support/Paths.h"

namespace helvon::DrovicGame {
namespace {

AuditTables GameTables() {
    LuaState lua;
    const Value::List results = lua.DoString(ReadFile(SourceFolder() + "/content/audit/tables.lua"), "tables");
    AuditTables tables;
    ContentReader().SetFields(TypeOf<AuditTables>(), &tables, results.at(0));
    return tables;
}

class BalanceTest : public AuditGameTest {
protected:
    BalanceTest() {
        // The tables have to be in place before the restart and the new role, so that both work
        // from this content.
        tables = GameTables();
        Restart();
        NewRole();
    }

    // Fights the next tower level with fresh tries; says whether it was won.
    bool FightNext() {
        // The top is a running level over chapters of ten rounds: 23 means chapter 2, round 3. The
        // tries are refilled so they can't run out, and a fight that gives no result counts as
        // lost.
        const int level = Player().PlayerIntAttr_PlateauTop;
        Player().PlayerIntAttr_PlateauChallengeCount = 10;
        return TowerRules(Store()).Fight(level / 10, level % 10).value_or(false);
    }

    // What a player does between fights: works' gold, then levels for the weakest pet of the lineup.
    void Grow() {
        const WorkRules works(Store());
        // The level-up happens inside the loop's condition, so a work is raised until it is at its
        // top or the gold runs short, before it pays three cycles at the level reached.
        for (int w = 0; w < 5; ++w) {
            while (works.CanOpen(w) || (works.Level(w) > 0 && !works.IsMax(w) && works.LevelUp(w))) works.Open(w);
            for (int cycle = 0; cycle < 3 && works.Level(w) > 0; ++cycle) works.PayCycle(w);
        }
        const LineupRules lineup(Store());
        // The strict comparison lets the first of equals win: levels 3, 1, 1 raise the second pet,
        // then the third. The first refused level-up ends the loop.
        for (bool raised = true; raised;) {
            int weakest = 0;
            for (int i = 0; i < static_cast<int>(Player().petList.size()); ++i) {
                if (Player().petList[i].level < Player().petList[weakest].level) weakest = i;
            }
            raised = lineup.AddLevel(weakest);
        }
    }
};

TEST_F(BalanceTest, TheListsHoldEnoughOfEachKind) {
    EXPECT_GE(tables.petConfList.size(), 8U);
    EXPECT_GE(tables.EquipConfList.size(), 6U);
    EXPECT_GE(tables.workConfList.size(), 5U);
    EXPECT_GE(tables.ChapterCount(), 3);
    for (const SingleGameFightTowerConf& row : tables.FightTowerConfigList) {
        // This check must be fatal, since the next line reads through the pointer.
        ASSERT_NE(tables.GetEnemyConf(row.EnemyID), nullptr) << row.ID;
        EXPECT_FALSE(tables.GetEnemyConf(row.EnemyID)->petList.empty()) << row.ID;
    }
    for (int i = 0; i < static_cast<int>(tables.EquipConfList.size()); ++i)
        EXPECT_EQ(tables.EquipConfList[i].zbId, i + 1);
    for (int i = 0; i < static_cast<int>(tables.rechargeConfList.size()); ++i) {
        EXPECT_EQ(tables.rechargeConfList[i].OrderNo, i + 1);
    }
}

TEST_F(BalanceTest, ANewPlayerWinsTheFirstRoundsAndMustGrowForLaterOnes) {
    for (int level = 0; level < 3; ++level) EXPECT_TRUE(FightNext()) << level;

    int firstLoss = -1;
    while (firstLoss < 0 && Player().PlayerIntAttr_PlateauTop < 30) {
        if (!FightNext()) firstLoss = Player().PlayerIntAttr_PlateauTop;
    }
    // Without a loss firstLoss stays -1, so this also fails when an idle player reaches level 30.
    ASSERT_GE(firstLoss, 3) << "a player who never grows gets through the whole tower";
    EXPECT_LT(firstLoss, 15);

    int rounds = 0;
    // The cap of 400 keeps a tower that can't be won from looping forever; the check on the top
    // then fails.
    while (Player().PlayerIntAttr_PlateauTop < 30 && rounds++ < 400) {
        if (!FightNext()) Grow();
    }
    EXPECT_EQ(Player().PlayerIntAttr_PlateauTop, 30) << "the tower can be finished by growing";
    EXPECT_GT(rounds, 30);
}

}  // namespace
}  // namespace helvon::DrovicGame
