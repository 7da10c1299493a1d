#include "games/brisko/records/CurrentGamingData.h"

#include "games/common/Amounts.h"

namespace helvon::brisko {

int CurrentGamingData::AddScore(int points) {
    currentScore = BoundedSum(currentScore, points);
    return currentScore;
}

}  // namespace helvon::brisko
