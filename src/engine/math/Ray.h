/*
 * Describes a half-line; the unit direction makes GetPoint's parameter a true distance.
 */
#pragma once

#include "engine/math/Vector.h"

namespace helvon {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();  // Of length one.

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace helvon
