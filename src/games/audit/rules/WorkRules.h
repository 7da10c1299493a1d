#pragma once

// Idle works: opened for gold, raised for gold, and each cycle pays gold that grows with the level. A cycle runs
// only in memory; one running when the app ends is lost.

#include <cstdint>

#include "games/audit/record/PlayerStore.h"

namespace helvon::DrovicGame {

class WorkRules {
public:
    explicit WorkRules(PlayerStore& store) : store_(store) {}

    int Level(int work) const;
    bool CanOpen(int work) const;
    // Both pay and raise the level in one change.
    bool Open(int work) const;
    bool LevelUp(int work) const;
    bool IsMax(int work) const;
    // Whole seconds of one cycle.
    int CycleSeconds(int work) const;
    // The gold of a finished cycle, at the work's level now.
    void PayCycle(int work) const;

private:
    AuditWork* Entry(int work) const;
    bool PayAndRaise(int work, int64_t price) const;

    PlayerStore& store_;
};

}  // namespace helvon::DrovicGame
