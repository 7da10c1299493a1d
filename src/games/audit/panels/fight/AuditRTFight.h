#pragma once

// The real-time endless fight, on a flat field that stands in for the models: one fight after another against the
// enemy list, each win booked and paid, until the player leaves.

#include "games/audit/fight/RealTimeFight.h"
#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditRTFight : public BasePanel {
public:
    // Shows the field and starts the next fight.
    void Show() override;
    void StartGameFight();
    void BeTeamDefeated(int team);

    float fieldScale = 5.5F;  // Canvas units to a unit of the field, forward.
    float fieldSpread = 22;   // And across, where the fighters stand closer.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Draw();

    RealTimeFight fight_;
    int curEnemyId = 0;
    int wins_ = 0;
    std::vector<Ref<SceneObject>> rows_;
};

}  // namespace helvon::DrovicGame
