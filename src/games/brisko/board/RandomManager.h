#pragma once

// The next three numbers. After each advance the queue moves for half a second, and an advance asked for meanwhile is
// dropped.

#include <array>
#include <functional>

namespace helvon::brisko {

class RandomManager {
public:
    static constexpr double kMoveTime = 0.5;
    using Draw = std::function<int()>;

    // Draws the first, then the second, then the third.
    void RandomCreateAllNumber(const Draw& draw);
    void Set(std::array<int, 3> numbers) { numbers_ = numbers; }

    // Shifts the numbers and draws a new third; false while the queue still moves.
    bool MoveRandomFiveCorner(double now, const Draw& draw);
    bool IsMoving(double now) const { return now < movingUntil_; }

    int First() const { return numbers_[0]; }
    const std::array<int, 3>& Numbers() const { return numbers_; }

private:
    std::array<int, 3> numbers_{1, 1, 1};
    double movingUntil_ = -1;
};

}  // namespace helvon::brisko
