#pragma once

// The rules of the turn-based fight on plain data: who stands where, whose turn it is, whom a pet strikes, and when
// a side has lost. Each side is a leader with 1 hit point and up to six pets; the pets of one side act one after
// another in the order of the pet list, then those of the other side. A leader falls to the first hit, which can come
// only once its side has no living pet. The scene's fight plays each turn out with models; the turns and their
// outcome are these.

#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "games/audit/config/AuditTables.h"
#include "games/audit/record/MyPlayer.h"

namespace helvon::DrovicGame {

struct TurnFighter {
    bool IsDead() const { return currentHp == 0; }

    int teamId = 0;
    int currentHp = 0;
    int maxHp = 0;
    int attack = 0;
    bool archer = false;
    float distance = 0;
    float speed = 0;
    float interval = 0;
    bool boss = false;
    int roleId = 0;   // The model.
    int cardid = -1;  // The pet row; none for a leader.
    Vector3 position;
};

// A side's hit points as the overlay shows them.
struct SideHp {
    int HP = 0;
    int MaxHP = 0;
};

class TurnFight {
public:
    static constexpr int kMaxPets = 6;
    static constexpr int kEnemyTeam = 0;
    static constexpr int kPlayerTeam = 1;

    // Builds both sides: the player's lineup pets in the order of the pet list, the enemy row's pets `addLevel` levels
    // higher. Pets whose row is missing are left out.
    void CreateOneFight(const MyPlayer& player, const AuditTables& tables, const SingleGameEnemyConf& enemy,
                        int addLevel);

    // The pet whose turn comes next, which the fight then passes; none when no pet lives on either side.
    TurnFighter* NextTurn();
    // The nearest living pet of the other side, else its leader.
    TurnFighter* FindTarget(const TurnFighter& role);
    // Hit points do not go below 0. Says whether the hit killed.
    static bool Damage(TurnFighter& role, int value);
    // Whether the player won, once a leader has fallen.
    std::optional<bool> Winner() const;
    // Plays every turn at once, as the scene would. A fight in which no pet can act is lost.
    bool PlayOut();

    SideHp SendRoleHPChanged(bool isPlayer) const;
    // 3 when the pets kept under half their hit points, 2 under four fifths, else 1.
    int Stars() const;
    // Of the enemy's pets, its leader not counted.
    int EnemyPetHp() const;

    std::vector<TurnFighter>& Pets(int team) { return team == kPlayerTeam ? playerPetRoles : enemyPetRoles; }

    TurnFighter playerBossRole;
    TurnFighter enemyBossRole;
    std::vector<TurnFighter> playerPetRoles;
    std::vector<TurnFighter> enemyPetRoles;
    int teamTurn = kPlayerTeam;
    int petIndex = 0;

    Vector3 playerPos{-10, 0, -40};
    Vector3 enemyPos{-10, 0, 40};
    std::vector<Vector3> playerPosList{{-35, 0, -20}, {-23, 0, -20}, {-11, 0, -20},
                                       {1, 0, -20},   {13, 0, -20},  {25, 0, -20}};
    std::vector<Vector3> enemyPosList{{-35, 0, 20}, {-23, 0, 20}, {-11, 0, 20}, {1, 0, 20}, {13, 0, 20}, {25, 0, 20}};
};

}  // namespace helvon::DrovicGame
