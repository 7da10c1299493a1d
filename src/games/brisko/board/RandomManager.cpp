/*
 * Fills and shifts a queue of three numbers, behind one flag that refuses a further advance until
 * OncompleteMove sets it again.
 */
#include "games/brisko/board/RandomManager.h"

namespace helvon::brisko {

void RandomManager::RandomCreateAllNumber(const Draw& draw) {
    currentFirstNumber = draw();
    currentSecondNumber = draw();
    currentThirdNumber = draw();
}

void RandomManager::Set(std::array<int, 3> numbers) {
    currentFirstNumber = numbers[0];
    currentSecondNumber = numbers[1];
    currentThirdNumber = numbers[2];
}

bool RandomManager::MoveRandomFiveCorner(const Draw& draw) {
    if (!isCanRandomGoMove) return false;
    isCanRandomGoMove = false;
    RandomCreateThirdNumber(draw);
    return true;
}

void RandomManager::RandomCreateThirdNumber(const Draw& draw) {
    // Each slot is read before it is overwritten: 3, 5, 2 with a draw of 4 becomes 5, 2, 4.
    currentFirstNumber = currentSecondNumber;
    currentSecondNumber = currentThirdNumber;
    currentThirdNumber = draw();
}

}  // namespace helvon::brisko
