#include "games/brisko/board/RandomManager.h"

namespace helvon::brisko {

void RandomManager::RandomCreateAllNumber(const Draw& draw) {
    for (int& number : numbers_) number = draw();
}

bool RandomManager::MoveRandomFiveCorner(double now, const Draw& draw) {
    if (IsMoving(now)) return false;
    movingUntil_ = now + kMoveTime;
    numbers_ = {numbers_[1], numbers_[2], draw()};
    return true;
}

}  // namespace helvon::brisko
