/*
 * Builds the two rosters of a real-time fight and picks targets from them. CreateOneFight replaces
 * both lists, so references and indices kept from an earlier fight no longer hold. FindCloseTarget
 * changes nothing and answers with an index into the opposing list, not into the fighter's own.
 */
#include "games/audit/fight/RealTimeFight.h"

#include <algorithm>

#include "games/common/Amounts.h"

namespace helvon::DrovicGame {
namespace {

RealTimeFighter PetOf(int team, Vector3 position, const GamePetConf& kind, int cardid, int level, float now) {
    // A pet starts at full hit points, and its first strike is due from the moment it is made.
    const int hp = kind.GetHpByLevel(level);
    return {.teamId = team,
            .currentHp = hp,
            .maxHp = hp,
            .attack = kind.GetAttackByLevel(level),
            .moveSpeed = kind.speed,
            .attackInterval = kind.interval,
            .attackDistance = kind.distance,
            .archer = kind.archer,
            .roleId = kind.roleId,
            .cardid = cardid,
            .position = position,
            .nextAttackTime = now};
}

RealTimeFighter LeaderOf(int team, Vector3 position, int hp, int roleId) {
    // IsDead tests for exactly 0: a leader built with 0 would start out fallen, and one below 0
    // would not count as dead.
    hp = std::max(1, hp);
    return {.teamId = team, .currentHp = hp, .maxHp = hp, .boss = true, .roleId = roleId, .position = position};
}

}  // namespace

void RealTimeFight::CreateOneFight(const MyPlayer& player, const AuditTables& tables, const SingleGameEnemyConf& enemy,
                                   int addLevel, float now) {
    // Both leaders gain this: 20 added levels give each 50 × 20 = 1000. Of the pets, only the
    // enemy's rise with addLevel.
    const int extraHp = BoundedProduct(kLeaderHpPerLevel, addLevel);
    player_ = {LeaderOf(kPlayerTeam, playerPos, BoundedSum(player.hp, extraHp), player.roleId)};
    for (const AuditPet& pet : player.petList) {
        const GamePetConf* kind = tables.GetPetConf(pet.cardid);
        if (!pet.isGoFight || !kind) continue;
        // The leader is already in the list, so k counts the pets placed so far: x offsets run −5,
        // −3, −1, and a pet left out leaves no gap.
        const float k = static_cast<float>(player_.size() - 1);
        player_.push_back(PetOf(kPlayerTeam, playerPos + Vector3{2 * k - 5, 0, 5}, *kind, pet.cardid, pet.level, now));
    }
    enemy_ = {LeaderOf(kEnemyTeam, enemyPos, BoundedSum(enemy.hp, extraHp), enemy.roleId)};
    for (const AuditPet& pet : enemy.petList) {
        const GamePetConf* kind = tables.GetPetConf(pet.cardid);
        if (!kind) continue;
        // The same count with wider steps: −5, 0, 5. The lineup flag is not asked for here.
        const float k = static_cast<float>(enemy_.size() - 1);
        enemy_.push_back(PetOf(kEnemyTeam, enemyPos + Vector3{5 * k - 5, 0, -3}, *kind, pet.cardid,
                               BoundedSum(pet.level, addLevel), now));
    }
}

int RealTimeFight::FindCloseTarget(const RealTimeFighter& role) const {
    const auto& others = Side(role.teamId == kPlayerTeam ? kEnemyTeam : kPlayerTeam);
    int chosen = -1;
    int leader = -1;
    float best = 0;
    for (int i = 0; i < static_cast<int>(others.size()); ++i) {
        const RealTimeFighter& other = others[i];
        if (other.IsDead()) continue;
        // Set aside without measuring, so that a leader standing closer is not preferred to a
        // living pet.
        if (other.boss) {
            leader = i;
            continue;
        }
        const float distance = (other.position - role.position).Magnitude();
        // At equal distance the pet earlier in the list stays chosen.
        if (chosen < 0 || distance < best) {
            chosen = i;
            best = distance;
        }
    }
    return chosen >= 0 ? chosen : leader;
}

}  // namespace helvon::DrovicGame
