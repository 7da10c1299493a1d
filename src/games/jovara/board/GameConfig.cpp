/*
 * Turns a board average into the range of new numbers, a chain step into points, and a chain
 * length into an effect.
 */
#include "games/jovara/board/GameConfig.h"

#include <algorithm>
#include <array>

namespace helvon::jovara {
namespace {

struct ChessHitEffect {
    int MinHit;
    int MaxHit;
    int HitEffect;
};

constexpr std::array kChessHitEffectCfgList{ChessHitEffect{5, 5, 0}, ChessHitEffect{10, 10, 1},
                                            ChessHitEffect{15, 100, 2}};

constexpr int kLowestAverage = 2;
constexpr int kHighestAverage = 30;
constexpr int kPointsPerStep = 5;
constexpr int kLongestScoredChain = 30;

}  // namespace

// An average of 6 or less draws 1 to 5. An average of 12 gives {12, 11, 6} and draws 6 to 10; 20
// gives {20, 19, 15} and draws 15 to 18.
GameConfig::ChessRule GameConfig::ChessRuleFor(int average) {
    const int a = std::clamp(average, kLowestAverage, kHighestAverage);
    if (a <= 6) return {a, 6, 1};
    if (a <= 8) return {a, 7, 2};
    if (a == 9) return {a, 8, 3};
    if (a <= 16) return {a, a - 1, a - 6};
    return {a, a - 1, a - 5};
}

int GameConfig::ChessScore(int step) {
    // Step 3 gives 15 points; from step 30 on it stays at 150.
    return kPointsPerStep * std::clamp(step, 1, kLongestScoredChain);
}

int GameConfig::GetEffectByHit(int hit) {
    if (hit <= 0) return -1;
    // The ranges leave gaps: 5 gives 0, 7 gives -1, 10 gives 1, and 101 gives -1 again.
    for (const ChessHitEffect& effect : kChessHitEffectCfgList) {
        if (effect.MinHit <= hit && hit <= effect.MaxHit) return effect.HitEffect;
    }
    return -1;
}

}  // namespace helvon::jovara
