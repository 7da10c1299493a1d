#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Color32.h"

namespace helvon {

struct Vertex {
    Vector3 position;
    Color32 color = Color32::White();
    Vector2 uv;
    Vector2 uv1;  // For shaders that want more.
};

// Three for each triangle.
using Vertices = std::vector<Vertex>;

inline constexpr size_t kVerticesPerQuad = 6;

// Two triangles: lower left, upper left, upper right; upper right, lower right, lower left.
void AddQuad(Vertices& vertices, const Rect& place, const Rect& uv, Color32 color);
// In the xy plane; of no size for no vertices.
Rect BoundsOf(const Vertices& vertices);

}  // namespace helvon
