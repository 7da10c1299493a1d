#pragma once

// What the end of a fight books in the player record, and which enemy the endless fight meets next. A fight's
// result, its rewards and its milestone reach the save file together.

#include <optional>

#include "games/audit/fight/TurnFight.h"
#include "games/audit/record/PlayerStore.h"

namespace helvon::DrovicGame {

struct EndlessEnemy {
    int enemyId = 0;
    int addLevel = 0;  // Each pass through the enemy list adds its length.
};

// None when the enemy list is empty.
std::optional<EndlessEnemy> ChooseEndlessEnemy(const MyPlayer& player, const AuditTables& tables);

// A tower fight counts for the tower level chapter × 10 + round: a try is used, and a win raises the top level,
// replaces the round's stars and pays the enemy's rewards.
void BookTurnFight(PlayerStore& store, const TurnFight& fight, bool playerWin, int chapter, int round, int enemyId);

// A win of the endless play over the hub, real-time or turn-based, counts one more enemy beaten, pays its rewards
// and the milestone of that count; a loss books nothing. The tower's record is not touched.
void BookEndlessFight(PlayerStore& store, bool playerWin, int enemyId);

}  // namespace helvon::DrovicGame
