/*
 * Reaches the eight separate score band flags by number through one table of member pointers, and
 * adds to the score with a bound.
 */
#include "games/brisko/records/CurrentGamingData.h"

#include <array>

#include "games/common/Amounts.h"

namespace helvon::brisko {
namespace {

// The order is the rule: entry 0 must be band 1.
constexpr std::array<bool CurrentGamingData::*, CurrentGamingData::kScoreBands> kBandFlags{
    &CurrentGamingData::scoreGivePropertyReach1, &CurrentGamingData::scoreGivePropertyReach2,
    &CurrentGamingData::scoreGivePropertyReach3, &CurrentGamingData::scoreGivePropertyReach4,
    &CurrentGamingData::scoreGivePropertyReach5, &CurrentGamingData::scoreGivePropertyReach6,
    &CurrentGamingData::scoreGivePropertyReach7, &CurrentGamingData::scoreGivePropertyReach8};

}  // namespace

// Band 3 reads entry 2. Bands 0 and 9 make at() throw std::out_of_range.
bool& CurrentGamingData::ScoreGivePropertyReach(int band) {
    return this->*kBandFlags.at(static_cast<size_t>(band - 1));
}

void CurrentGamingData::ClearScoreGivePropertyReach() {
    for (bool CurrentGamingData::* flag : kBandFlags) this->*flag = false;
}

int CurrentGamingData::AddScore(int points) {
    currentScore = BoundedSum(currentScore, points);
    return currentScore;
}

}  // namespace helvon::brisko
