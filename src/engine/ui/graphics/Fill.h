#pragma once

#include "engine/render/Vertex.h"

namespace helvon {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// How much of a rectangle shows, and from where it grows.
struct Fill {
    FillMethod method = FillMethod::Radial360;
    float amount = 1;
    // Horizontal: left, right. Vertical: bottom, top. Radial90: lower left, upper left, upper right, lower right.
    // Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int origin = 0;
    bool clockwise = true;

    // Cuts away what does not show of triangles that lie in `rect`.
    void Cut(Vertices& triangles, const Rect& rect) const;
};

}  // namespace helvon
