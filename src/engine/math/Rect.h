/*
 * Describes a rectangle by one corner and its size, with tests that assume width and height are
 * not negative.
 */
#pragma once

#include "engine/math/Vector.h"

namespace helvon {

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Expects `min` below `max` on both axes; it does not sort them.
    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    constexpr bool Contains(Vector2 point) const {
        // The near edges belong to the rectangle and the far ones do not: x = 0 with width 10
        // holds 0 but not 10.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr bool Overlaps(const Rect& other) const {
        // Rectangles that merely share an edge do not overlap.
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace helvon
