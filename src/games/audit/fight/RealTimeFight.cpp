#include "games/audit/fight/RealTimeFight.h"

#include <algorithm>

#include "games/common/Amounts.h"

namespace helvon::DrovicGame {
namespace {

RealTimeFighter PetOf(int team, Vector3 position, const GamePetConf& kind, int cardid, int level, float now) {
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
    hp = std::max(1, hp);
    return {.teamId = team, .currentHp = hp, .maxHp = hp, .boss = true, .roleId = roleId, .position = position};
}

}  // namespace

void RealTimeFight::CreateOneFight(const MyPlayer& player, const AuditTables& tables, const SingleGameEnemyConf& enemy,
                                   int addLevel, float now) {
    strikes_.clear();
    const int extraHp = BoundedProduct(kLeaderHpPerLevel, addLevel);
    player_ = {LeaderOf(kPlayerTeam, playerPos, BoundedSum(player.hp, extraHp), player.roleId)};
    for (const AuditPet& pet : player.petList) {
        const GamePetConf* kind = tables.GetPetConf(pet.cardid);
        if (!pet.isGoFight || !kind) continue;
        const float k = static_cast<float>(player_.size() - 1);
        player_.push_back(PetOf(kPlayerTeam, playerPos + Vector3{2 * k - 5, 0, 5}, *kind, pet.cardid, pet.level, now));
    }
    enemy_ = {LeaderOf(kEnemyTeam, enemyPos, BoundedSum(enemy.hp, extraHp), enemy.roleId)};
    for (const AuditPet& pet : enemy.petList) {
        const GamePetConf* kind = tables.GetPetConf(pet.cardid);
        if (!kind) continue;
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
        if (other.boss) {
            leader = i;
            continue;
        }
        const float distance = (other.position - role.position).Magnitude();
        if (chosen < 0 || distance < best) {
            chosen = i;
            best = distance;
        }
    }
    return chosen >= 0 ? chosen : leader;
}

void RealTimeFight::Act(int team, int index, float now, float dt) {
    RealTimeFighter& self = Side(team)[index];
    if (self.IsDead() || self.boss || now < self.stayTime) return;
    auto& others = Side(team == kPlayerTeam ? kEnemyTeam : kPlayerTeam);
    if (self.target < 0 || others[self.target].IsDead()) self.target = FindCloseTarget(self);
    if (self.target < 0) return;
    const Vector3 toTarget = others[self.target].position - self.position;
    const float distance = toTarget.Magnitude();
    if (distance > self.attackDistance) {
        const float step = std::min(distance, self.moveSpeed * dt);
        self.position = self.position + toTarget * (step / distance);
        return;
    }
    if (now < self.nextAttackTime) return;
    self.nextAttackTime = now + self.attackInterval;
    self.stayTime = now + kAttackDuration;
    strikes_.push_back({team, index, self.target, now + kAttackDelay});
}

std::optional<bool> RealTimeFight::Step(float now, float dt) {
    for (int team : {kPlayerTeam, kEnemyTeam}) {
        for (int i = 0; i < static_cast<int>(Side(team).size()); ++i) Act(team, i, now, dt);
    }
    std::vector<Strike> waiting;
    for (const Strike& strike : strikes_) {
        if (strike.due > now) {
            waiting.push_back(strike);
            continue;
        }
        const RealTimeFighter& attacker = Side(strike.team)[strike.attacker];
        RealTimeFighter& target = Side(strike.team == kPlayerTeam ? kEnemyTeam : kPlayerTeam)[strike.target];
        if (!attacker.IsDead()) target.currentHp = std::max(0, target.currentHp - attacker.attack);
    }
    strikes_ = std::move(waiting);
    if (enemy_.front().IsDead()) return true;
    if (player_.front().IsDead()) return false;
    return std::nullopt;
}

}  // namespace helvon::DrovicGame
