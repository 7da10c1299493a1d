#pragma once

// The turn-based fight as it plays on the fight service's object: it builds both sides from the rules' roster
// (TurnFight), gives each living pet the turn in the rules' order and lets the fighter play it out, books the end of
// a fight, and tells the overlay about hit points and the end through two events. It plays every tower fight, and an
// endless chain of fights through the enemy list when "StartGameFight" reaches it.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "games/audit/fight/TurnFight.h"
#include "games/audit/stage/AuditGameFight.h"
#include "games/audit/stage/FightStage.h"

namespace helvon::DrovicGame {

struct FightRoleHPChangedArgs {
    bool isPlayer = false;
    int HP = 0;
    int MaxHP = 0;
};

struct FightEndArgs {
    bool isPlayerWin = false;
};

// What the result pop-up tells of a finished fight.
struct FightResult {
    bool isPlayerWin = false;
    std::string DungeonName;
    std::string DungeonDiff;
    int stars = 0;  // Those of a won tower round.
};

class AuditTBFight : public AuditGameFight {
public:
    // The instance on the fight service's object.
    static Ref<AuditTBFight> Instance();

    static inline Event<const FightRoleHPChangedArgs&> onRoleHPChanged;
    static inline Event<> onEndFightHandle;

    // A fight still running is first given up unbooked.
    void StartOneFightTowerWar(int enemyID, int addLevel, int chapter, int round,
                               std::function<void(const FightEndArgs&)> callBack);
    void CreateOneFight(const SingleGameEnemyConf& enemy, int addLevel) override;
    void StopFight() override;
    Ref<AuditFightRole> FindTarget(const AuditFightRole& role);
    void SendRoleHPChanged(bool isPlayer);
    void NextTurn();
    void PetAttackEnd() { canNextTurn = true; }
    bool CheckFightEnd();
    void EndFight(bool playerWin);
    void StartTurn();
    void SwitchTeamTurn();
    // Leaders that fall report through the fight service; this fight sees the end by itself.
    void BeTeamDefeated(int /*team*/) {}

    bool IsFighting() const { return canFight; }
    const TurnFight& Rules() const { return fight_; }

    bool isGOTOOnEndFight = true;
    int FightTower_Chapter = 0;
    int FightTower_Round = 0;
    bool canFight = false;
    bool canNextTurn = false;
    std::function<void(const FightEndArgs&)> mFightEndCallback;
    Ref<AuditFightRole> playerBossRole;
    Ref<AuditFightRole> enemyBossRole;
    std::vector<Ref<AuditFightRole>> playerPetRoles;
    std::vector<Ref<AuditFightRole>> enemyPetRoles;

private:
    void OnCreate() override;
    void OnUpdate() override;
    // Reads the models' hit points and places into the rules, which decide from them.
    void Sync();
    TurnFighter* RulesOf(const AuditFightRole& role);
    Ref<AuditFightRole> RoleOf(const TurnFighter* fighter) const;

    static inline Ref<AuditTBFight> _instance;
    // Only a tower fight books in the tower's record; the endless chain is play over the hub, booked as the arena's.
    bool forTower_ = false;
    TurnFight fight_;
    FightStage stage_;
};

}  // namespace helvon::DrovicGame
