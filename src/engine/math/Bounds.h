#pragma once

#include "engine/math/Vector.h"

namespace helvon {

// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Vector3 Min() const { return center - size / 2; }
    constexpr Vector3 Max() const { return center + size / 2; }
};

}  // namespace helvon
