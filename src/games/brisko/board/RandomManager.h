#pragma once

// The next three numbers. After each advance the queue moves for half a second, until its owner calls OncompleteMove,
// and an advance asked for meanwhile is dropped.

#include <array>
#include <functional>

namespace helvon::brisko {

class RandomManager {
public:
    static constexpr double moveTimeSpeed = 0.5;
    using Draw = std::function<int()>;

    // Draws the first, then the second, then the third.
    void RandomCreateAllNumber(const Draw& draw);
    void Set(std::array<int, 3> numbers);

    // Shifts the numbers and draws a new third; false, with nothing changed, while the queue still moves.
    bool MoveRandomFiveCorner(const Draw& draw);
    void RandomCreateThirdNumber(const Draw& draw);
    // The move has ended.
    void OncompleteMove() { isCanRandomGoMove = true; }

    std::array<int, 3> Numbers() const { return {currentFirstNumber, currentSecondNumber, currentThirdNumber}; }

    int currentFirstNumber = 1;  // The number placed next.
    int currentSecondNumber = 1;
    int currentThirdNumber = 1;
    bool isCanRandomGoMove = true;  // The queue is not moving.
};

}  // namespace helvon::brisko
