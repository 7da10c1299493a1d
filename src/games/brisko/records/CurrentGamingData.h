#pragma once

// The game on the board as the player record holds it: score, what is left of this game's budgets, the game-over mark
// and which score bands have rewarded in it.

#include "games/brisko/records/TConst.h"

namespace helvon::brisko {

struct CurrentGamingData {
    static constexpr int kScoreBands = 8;

    bool isGameOver = false;
    int currentScore = 0;
    int IsBuyBackLifeInGaming = 0;
    // Score band 1 to 8 has given its reward in this game.
    bool scoreGivePropertyReach1 = false;
    bool scoreGivePropertyReach2 = false;
    bool scoreGivePropertyReach3 = false;
    bool scoreGivePropertyReach4 = false;
    bool scoreGivePropertyReach5 = false;
    bool scoreGivePropertyReach6 = false;
    bool scoreGivePropertyReach7 = false;
    bool scoreGivePropertyReach8 = false;
    int nowPropertyUseNumberCurrentLevel = TConst::TotalPropertyUseNumberPerLevel;
    int nowBackLifeUseNumberCurrentLevel = TConst::TotalBackLifeUseNumberPerLevel;

    bool IsCanUseProperty() const { return nowPropertyUseNumberCurrentLevel > 0; }
    void TotalPropertyUseNumberPerLevelMinus1() {
        if (nowPropertyUseNumberCurrentLevel > 0) --nowPropertyUseNumberCurrentLevel;
    }
    // The flag of score band 1 to 8.
    bool& ScoreGivePropertyReach(int band);
    void ClearScoreGivePropertyReach();
    // Adds points and gives the new score; it stops at the largest int.
    int AddScore(int points);
};

}  // namespace helvon::brisko
