#pragma once

// The game on the board as the player record holds it: score, what is left of this game's budgets, the game-over mark
// and which score bands have rewarded in it.

#include <array>

#include "games/brisko/records/TConst.h"

namespace helvon::brisko {

struct CurrentGamingData {
    static constexpr int kScoreBands = 8;

    bool isGameOver = false;
    int currentScore = 0;
    int IsBuyBackLifeInGaming = 0;
    std::array<bool, kScoreBands> scoreGivePropertyReach{};
    int nowPropertyUseNumberCurrentLevel = TConst::TotalPropertyUseNumberPerLevel;
    int nowBackLifeUseNumberCurrentLevel = TConst::TotalBackLifeUseNumberPerLevel;

    bool IsCanUseProperty() const { return nowPropertyUseNumberCurrentLevel > 0; }
    void TotalPropertyUseNumberPerLevelMinus1() {
        if (nowPropertyUseNumberCurrentLevel > 0) --nowPropertyUseNumberCurrentLevel;
    }
    // Adds points and gives the new score; it stops at the largest int.
    int AddScore(int points);
};

}  // namespace helvon::brisko
