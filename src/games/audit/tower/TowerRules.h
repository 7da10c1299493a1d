#pragma once

// The tower ladder: levels in chapters of ten rounds, level = chapter × 10 + round, both from 0. The player has ten
// tries a day, each finished fight uses one, and more are bought with diamonds.

#include <cstdint>
#include <optional>

#include "games/audit/record/PlayerStore.h"

namespace helvon::DrovicGame {

enum class RoundLook { LockedByLevel, LockedByProgress, Open, Cleared };

struct TowerFight {
    int chapter = 0;
    int round = 0;
    int level = 0;  // Also the extra levels of the enemy's pets.
    int enemyId = 0;
};

class TowerRules {
public:
    static constexpr float kBarWidth = 77;

    explicit TowerRules(PlayerStore& store) : store_(store) {}

    // The chapter that the panel opens on: that of the level after the next one to play.
    int TopChapter() const;
    // Nothing when the level has no row.
    std::optional<RoundLook> Look(int chapter, int round) const;
    // The width of the enemy's hit-point bar.
    float BarWidth(int chapter, int round) const;

    // Nothing, with a tip, when no try is left or the level has no enemy.
    std::optional<TowerFight> Start(int chapter, int round) const;
    // Plays a tower fight out at once and books it; nothing when it could not start.
    std::optional<bool> Fight(int chapter, int round) const;

    // The first extra try costs 100 diamonds, the second 200, each further one 300.
    static int64_t PriceOfTries(int count);
    bool BuyTries(int count) const { return BuyTries(count, PriceOfTries(count)); }
    // At the total that the quantity pop-up reckoned.
    bool BuyTries(int count, int64_t total) const;

private:
    PlayerStore& store_;
};

}  // namespace helvon::DrovicGame
