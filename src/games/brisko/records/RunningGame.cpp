/*
 * Adds points to the running score through BoundedSum and returns the new total.
 */
#include "games/brisko/records/RunningGame.h"

#include "games/common/Amounts.h"

namespace helvon::brisko {

int RunningGame::AddScore(int points) {
    currentScore = BoundedSum(currentScore, points);
    return currentScore;
}

}  // namespace helvon::brisko
