#pragma once

// The tower fight as it plays: both sides' hit points, turn by turn, on a flat field.

#include "engine/core/Task.h"
#include "games/audit/fight/TurnFight.h"
#include "games/audit/panels/BasePanel.h"
#include "games/audit/tower/TowerRules.h"

namespace helvon::DrovicGame {

class CommonFightPanel : public BasePanel {
public:
    // Plays the fight out, books it, and then calls `end` with whether the player won.
    void Play(TurnFight fight, TowerFight place, std::function<void(bool)> end);

private:
    Task PlayTurns(std::function<void(bool)> end);
    void ShowSides();

    TurnFight fight_;
    TowerFight place_;
};

}  // namespace helvon::DrovicGame
