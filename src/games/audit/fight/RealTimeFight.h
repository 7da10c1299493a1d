#pragma once

// The roster of the real-time endless fight on plain data: who stands where with what, and whom a fighter goes for.
// Every pet of both sides runs to the nearest enemy and strikes whenever its interval allows (the fighters play that
// out); the fight ends when a leader falls. Leaders stand still, and here they have hit points of their own.

#include <vector>

#include "engine/math/Vector.h"
#include "games/audit/config/AuditTables.h"
#include "games/audit/record/MyPlayer.h"

namespace helvon::DrovicGame {

struct RealTimeFighter {
    bool IsDead() const { return currentHp == 0; }

    int teamId = 0;
    int currentHp = 0;
    int maxHp = 0;
    int attack = 0;
    float moveSpeed = 0;
    float attackInterval = 0;
    float attackDistance = 0;
    bool boss = false;
    bool archer = false;
    int roleId = 0;  // The model.
    int cardid = -1;
    Vector3 position;
    float nextAttackTime = 0;
};

class RealTimeFight {
public:
    static constexpr int kLeaderHpPerLevel = 50;

    // Each side's list holds its leader first, then its pets. Every lineup pet takes part.
    void CreateOneFight(const MyPlayer& player, const AuditTables& tables, const SingleGameEnemyConf& enemy,
                        int addLevel, float now);
    // The nearest living pet of the other side, else its leader while it lives; −1 for none.
    int FindCloseTarget(const RealTimeFighter& role) const;

    std::vector<RealTimeFighter>& Side(int team) { return team == kPlayerTeam ? player_ : enemy_; }
    const std::vector<RealTimeFighter>& Side(int team) const { return team == kPlayerTeam ? player_ : enemy_; }

    static constexpr int kEnemyTeam = 0;
    static constexpr int kPlayerTeam = 1;

    Vector3 playerPos{0, 0, -50};
    Vector3 enemyPos{0, 0, 50};

private:
    std::vector<RealTimeFighter> player_;
    std::vector<RealTimeFighter> enemy_;
};

}  // namespace helvon::DrovicGame
