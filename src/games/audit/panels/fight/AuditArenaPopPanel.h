#pragma once

// The overlay of the real-time endless fight, whose models fight on the backdrop behind it: the stage reached, the
// wins of this visit, and the way back to the hub, which leaves the chain.

#include "engine/core/Event.h"
#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

struct FightEndArgs;

class AuditArenaPopPanel : public BasePanel {
public:
    // Shows the overlay and starts the chain.
    void Show() override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFightEnded(const FightEndArgs& args);
    void ShowCounts();

    int wins_ = 0;
    Subscription ended_;
};

}  // namespace helvon::DrovicGame
