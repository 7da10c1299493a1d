/*
 * Sorts a 2D offset into one of six 60° sectors by its angles from two axes; the swipe form adds a
 * dead zone.
 */
#include "games/brisko/board/SwipeDirection.h"

#include <algorithm>
#include <cmath>

namespace helvon::brisko {

std::optional<int> DirectionOf(Vector2 offset) {
    if (offset.Magnitude() <= 0) return std::nullopt;
    constexpr float kDegrees = 57.29578F;
    const Vector2 unit = offset.Normalized();
    // Rounding can leave a unit component just past 1, where acos gives NaN, hence the clamp.
    const float alpha = std::acos(std::clamp(unit.x, -1.0F, 1.0F)) * kDegrees;  // From the right axis.
    const float beta = std::acos(std::clamp(unit.y, -1.0F, 1.0F)) * kDegrees;   // From the up axis.
    const bool level = beta > 60 && beta < 120;
    if (alpha < 30 && level) return 1;
    // Alpha is the same above and below the right axis, so beta decides: (1, 1) gives 45 and 45,
    // thus 2.
    if (alpha > 30 && alpha < 90 && beta < 60) return 2;
    if (alpha > 90 && alpha < 150 && beta < 60) return 3;
    if (alpha > 150 && level) return 4;
    if (alpha > 90 && alpha < 150 && beta > 120) return 5;
    if (alpha > 30 && alpha < 90 && beta > 120) return 6;
    return std::nullopt;
}

int SwipeDirectionOf(Vector2 offset, int last) {
    constexpr float kDeadZone = 40;
    if (offset.Magnitude() <= kDeadZone) return 0;
    return DirectionOf(offset).value_or(last);
}

}  // namespace helvon::brisko
