#pragma once

// The tower fight as it plays: the models act out each turn of the rules on the fight's backdrop, and the overlay
// shows both sides' hit points.

#include "engine/core/Task.h"
#include "games/audit/fight/TurnFight.h"
#include "games/audit/panels/BasePanel.h"
#include "games/audit/stage/FightStage.h"
#include "games/audit/tower/TowerRules.h"

namespace helvon::DrovicGame {

class CommonFightPanel : public BasePanel {
public:
    // Plays the fight out, books it, and then calls `end` with whether the player won.
    void Play(TurnFight fight, TowerFight place, std::function<void(bool)> end);
    // The endless chain: one fight after another against the enemy list, each booked on the tower round last
    // fought, until the player leaves.
    void StartGameFight();

private:
    Task PlayTurns(std::function<void(bool)> end);
    // One pet's turn: a melee pet runs to its target, strikes and runs home; an archer shoots from home.
    Task PlayTurn(TurnFighter& pet, TurnFighter& target);
    Task RunTo(Ref<AuditFightRole> role, Vector3 to, float stop);
    void SetUpStage();
    Vector3 Place(const TurnFighter& fighter) const;
    Ref<AuditFightRole> RoleOf(const TurnFighter& fighter) const;
    void ShowSides();
    void OnDisable() override;

    void OnCreate() override;

    TurnFight fight_;
    TowerFight place_;
    bool isGOTOOnEndFight = false;
    FightStage stage_;
    Ref<AuditFightRole> playerLeader_;
    Ref<AuditFightRole> enemyLeader_;
    std::vector<Ref<AuditFightRole>> playerPets_;
    std::vector<Ref<AuditFightRole>> enemyPets_;
};

}  // namespace helvon::DrovicGame
