#pragma once

// The six swipe directions: 1 is right, then counter-clockwise in steps of 60°; 0 is a press that has not moved.

#include <optional>

#include "engine/math/Vector.h"

namespace helvon::brisko {

// Nothing for a vector on a boundary between two directions, or of no length.
std::optional<int> DirectionOf(Vector2 offset);

// A finger's offset from its press point: 0 within 40 pixels, else its direction; a boundary keeps `last`.
int SwipeDirectionOf(Vector2 offset, int last);

}  // namespace helvon::brisko
