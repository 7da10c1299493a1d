#pragma once

// The fixed numbers of the merge game.

namespace helvon::jovara {

struct GameConfig {
    static constexpr int MaxRowChessCount = 5;
    static constexpr int MaxColumnChessCount = 6;
    static constexpr int MaxHP = 5;
    static constexpr int MaxReviveUseCount = 2;
    static constexpr int MaxPropUseCount = 20;

    // New numbers are drawn from MinChess up to but not including MaxChess.
    struct ChessRule {
        int AverageNum = 0;
        int MaxChess = 0;
        int MinChess = 0;
    };

    // For a board average of 2 to 30; one below 2 draws like 2, one above 30 like 30.
    static ChessRule ChessRuleFor(int average);
    // Points for each piece that step `step` of a chain removes.
    static int ChessScore(int step);
    // The chain effect (0 to 2) of a chain of that length, or -1 for none.
    static int GetEffectByHit(int hit);
};

}  // namespace helvon::jovara
