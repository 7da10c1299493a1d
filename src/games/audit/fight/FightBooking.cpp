/*
 * Turns a finished fight into changes of the player record. Both bookings raise lastEnemyId on a
 * win, and ChooseEndlessEnemy reads that same counter, so a tower win also moves the endless fight
 * on to its next enemy. The milestone is announced before PayRewards hands the enemy's awards to
 * ResourceTool.
 */
#include "games/audit/fight/FightBooking.h"

#include <algorithm>

namespace helvon::DrovicGame {
namespace {

void PayRewards(PlayerStore& store, int enemyId) {
    const SingleGameEnemyConf* enemy = store.Tables().GetEnemyConf(enemyId);
    // An id without a row pays nothing; the win booked by then stands.
    if (!enemy) return;
    ResourceTool& tool = store.Resources();
    MyPlayer& player = store.GetPlayer();
    tool.AddResource(player, ResourceTypeEnum::Currency, static_cast<int>(ResourceIDEnum::Gold), enemy->awardGold);
    tool.AddResource(player, ResourceTypeEnum::Currency, static_cast<int>(ResourceIDEnum::Exp), enemy->awardExp);
    tool.AddResource(player, ResourceTypeEnum::Currency, static_cast<int>(ResourceIDEnum::Diamond),
                     enemy->awardDiamonds);
}

}  // namespace

std::optional<EndlessEnemy> ChooseEndlessEnemy(const MyPlayer& player, const AuditTables& tables) {
    const int count = static_cast<int>(tables.enemyConfList.size());
    if (count == 0) return std::nullopt;
    // With 10 enemies and 23 beaten, the next is 23 % 10 = 3, raised by 10 × 2 = 20 levels. A
    // count below 0 is read as 0, since it would give a negative id.
    const int beaten = std::max(0, player.lastEnemyId);
    return EndlessEnemy{.enemyId = beaten % count, .addLevel = count * (beaten / count)};
}

void BookTurnFight(PlayerStore& store, const TurnFight& fight, bool playerWin, int chapter, int round, int enemyId) {
    // Stands before the first change and lives to the end of the function, since each grant below
    // also saves.
    const RecordSaver::WholeChange change(store.Saver());
    MyPlayer& player = store.GetPlayer();
    FightTowerRoundData* booked = player.GetFightTowerData(chapter, round);
    player.PlayerIntAttr_PlateauChallengeCount = std::max(0, player.PlayerIntAttr_PlateauChallengeCount - 1);
    if (!playerWin) {
        if (booked) booked->enemyHP = fight.EnemyPetHp();
        return;
    }
    ++player.lastEnemyId;
    const int level = chapter * AuditTables::kRoundsPerChapter + round;
    // Chapter 2, round 3 is level 23 and makes the top 24; winning a lower level again leaves the
    // top alone.
    player.PlayerIntAttr_PlateauTop = std::max(player.PlayerIntAttr_PlateauTop, level + 1);
    if (booked) {
        booked->Stars = fight.Stars();
        booked->Clear = true;
        booked->enemyHP = 0;
    }
    store.LevelHasChanged(level);
    PayRewards(store, enemyId);
}

void BookEndlessFight(PlayerStore& store, bool playerWin, int enemyId) {
    if (!playerWin) return;
    const RecordSaver::WholeChange change(store.Saver());
    store.LevelHasChanged(++store.GetPlayer().lastEnemyId);
    PayRewards(store, enemyId);
}

}  // namespace helvon::DrovicGame
