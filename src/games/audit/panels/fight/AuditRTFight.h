#pragma once

// The real-time endless fight: one fight after another against the enemy list, each win booked and paid, until the
// player leaves. The rules run the fighters; the models on the fight's backdrop show them.

#include "games/audit/fight/RealTimeFight.h"
#include "games/audit/panels/BasePanel.h"
#include "games/audit/stage/FightStage.h"

namespace helvon::DrovicGame {

class AuditRTFight : public BasePanel {
public:
    // Shows the overlay and starts the next fight.
    void Show() override;
    void StartGameFight();
    void BeTeamDefeated(int team);

private:
    struct Shown {
        Ref<AuditFightRole> role;
        int hp = 0;
        float nextAttackTime = 0;
        Vector3 position;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Draw();

    RealTimeFight fight_;
    FightStage stage_;
    std::vector<Shown> shown_;  // The player's side, then the enemy's, in the order of the rules' lists.
    int curEnemyId = 0;
    int wins_ = 0;
};

}  // namespace helvon::DrovicGame
