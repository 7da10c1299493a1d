/*
 * Runs a turn-based fight by its rules alone. CreateOneFight comes first, as it fills both sides
 * and gives the player the first turn; then NextTurn, FindTarget and Damage make up one turn,
 * repeated until Winner has an answer, which PlayOut does in a single loop. Whose turn it is lives
 * in teamTurn and petIndex. The pointers handed out lead into the fight's own members, so none
 * should be kept across another CreateOneFight.
 */
#include "games/audit/fight/TurnFight.h"

#include <algorithm>

#include "games/common/Amounts.h"

namespace helvon::DrovicGame {
namespace {

// Attack stays 0 and cardid −1: NextTurn looks through the pets only, so a leader does not act.
TurnFighter Leader(int team, Vector3 position, int roleId) {
    return {.teamId = team, .currentHp = 1, .maxHp = 1, .boss = true, .roleId = roleId, .position = position};
}

TurnFighter Pet(int team, Vector3 position, const GamePetConf& kind, int cardid, int level) {
    const int hp = kind.GetHpByLevel(level);
    return {.teamId = team,
            .currentHp = hp,
            .maxHp = hp,
            .attack = kind.GetAttackByLevel(level),
            .archer = kind.archer,
            .distance = kind.distance,
            .speed = kind.speed,
            .interval = kind.interval,
            .roleId = kind.roleId,
            .cardid = cardid,
            .position = position};
}

}  // namespace

void TurnFight::CreateOneFight(const MyPlayer& player, const AuditTables& tables, const SingleGameEnemyConf& enemy,
                               int addLevel) {
    playerPetRoles.clear();
    enemyPetRoles.clear();
    playerBossRole = Leader(kPlayerTeam, playerPos, player.roleId);
    for (const AuditPet& pet : player.petList) {
        const GamePetConf* kind = tables.GetPetConf(pet.cardid);
        // The limit is tested before the position is looked up, as at() throws beyond the list's
        // end. The size counts only pets taken in, so one left out leaves no gap in the row.
        if (!pet.isGoFight || !kind || playerPetRoles.size() == kMaxPets) continue;
        playerPetRoles.push_back(
            Pet(kPlayerTeam, playerPosList.at(playerPetRoles.size()), *kind, pet.cardid, pet.level));
    }
    enemyBossRole = Leader(kEnemyTeam, enemyPos, enemy.roleId);
    for (const AuditPet& pet : enemy.petList) {
        const GamePetConf* kind = tables.GetPetConf(pet.cardid);
        if (!kind || enemyPetRoles.size() == kMaxPets) continue;
        const int level = BoundedSum(pet.level, addLevel);
        enemyPetRoles.push_back(Pet(kEnemyTeam, enemyPosList.at(enemyPetRoles.size()), *kind, pet.cardid, level));
    }
    teamTurn = kPlayerTeam;
    petIndex = 0;
}

TurnFighter* TurnFight::NextTurn() {
    // This side from where it stands, the other side, then this side again from the start; with no living pet on
    // either, nobody can act.
    for (int look = 0; look < 3; ++look) {
        auto& pets = Pets(teamTurn);
        while (petIndex < static_cast<int>(pets.size())) {
            // The index moves on before the pet is returned, so the next call starts behind it. A
            // pet that died before its turn is passed over.
            TurnFighter& pet = pets[petIndex++];
            if (!pet.IsDead()) return &pet;
        }
        // Say the player's last pet has just acted and no enemy pet lives: the first look finds
        // the list at its end, the second finds no enemy, and the third starts again with the
        // player's first living pet.
        teamTurn = teamTurn == kPlayerTeam ? kEnemyTeam : kPlayerTeam;
        petIndex = 0;
    }
    return nullptr;
}

TurnFighter* TurnFight::FindTarget(const TurnFighter& role) {
    const int other = role.teamId == kEnemyTeam ? kPlayerTeam : kEnemyTeam;
    TurnFighter* nearest = nullptr;
    float best = 0;
    for (TurnFighter& pet : Pets(other)) {
        const float distance = (pet.position - role.position).Magnitude();
        // At equal distance the earlier pet in the list is kept.
        if (pet.IsDead() || (nearest && distance >= best)) continue;
        nearest = &pet;
        best = distance;
    }
    if (nearest) return nearest;
    // The result is not null, which PlayOut relies on, but the leader comes back even when it has
    // fallen; ask Winner first.
    return other == kPlayerTeam ? &playerBossRole : &enemyBossRole;
}

bool TurnFight::Damage(TurnFighter& role, int value) {
    // A kill is reported once: hitting a fallen fighter again gives false.
    if (role.IsDead()) return false;
    // A hit of 8 on 5 hit points must leave 0, not −3, because IsDead tests for exactly 0.
    role.currentHp = std::max(0, role.currentHp - value);
    return role.IsDead();
}

std::optional<bool> TurnFight::Winner() const {
    if (!playerBossRole.IsDead() && !enemyBossRole.IsDead()) return std::nullopt;
    // With both leaders down, the player would count as the winner.
    return enemyBossRole.IsDead();
}

bool TurnFight::PlayOut() {
    // Asked before each turn, so no pet acts after a leader has fallen.
    while (!Winner()) {
        TurnFighter* pet = NextTurn();
        if (!pet) return false;
        Damage(*FindTarget(*pet), pet->attack);
    }
    return *Winner();
}

// Fallen pets still count in the maximum, and the leader adds its 1: pets at 30 and 0 of 40 each
// give 31 of 81.
SideHp TurnFight::SendRoleHPChanged(bool isPlayer) const {
    SideHp side;
    for (const TurnFighter& pet : isPlayer ? playerPetRoles : enemyPetRoles) {
        side.HP = std::max(0, BoundedSum(side.HP, pet.currentHp));
        side.MaxHP = BoundedSum(side.MaxHP, pet.maxHp);
    }
    const TurnFighter& leader = isPlayer ? playerBossRole : enemyBossRole;
    side.HP = std::max(0, BoundedSum(side.HP, leader.currentHp));
    side.MaxHP = BoundedSum(side.MaxHP, leader.maxHp);
    return side;
}

int TurnFight::Stars() const {
    double left = 0;
    double full = 0;
    for (const TurnFighter& pet : playerPetRoles) {
        left += pet.currentHp;
        full += pet.maxHp;
    }
    const double ratio = full > 0 ? left / full : 1;
    if (ratio < 0.5) return 3;
    if (ratio > 0.5 && ratio < 0.8) return 2;
    return 1;
}

// BookTurnFight stores this as the round's enemyHP after a loss.
int TurnFight::EnemyPetHp() const {
    int sum = 0;
    for (const TurnFighter& pet : enemyPetRoles) sum = BoundedSum(sum, pet.currentHp);
    return sum;
}

}  // namespace helvon::DrovicGame
