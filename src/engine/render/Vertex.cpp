/*
 * Builds quads from two triangles and finds the rectangle around a list of vertices.
 */
#include "engine/render/Vertex.h"

namespace helvon {

void AddQuad(Vertices& vertices, const Rect& place, const Rect& uv, Color32 color) {
    // Fractions of the size, used for place and texture alike so that the two stay matched. Both
    // triangles run clockwise, which makes them face the front.
    constexpr Vector2 kCorners[kVerticesPerQuad] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Vector2 corner : kCorners) {
        vertices.push_back({Vector3::From(place.Min() + place.Size() * corner), color, uv.Min() + uv.Size() * corner});
    }
}

Rect BoundsOf(const Vertices& vertices) {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the bounds when no vertex is near it.
    Vector2 min = vertices.front().position.XY();
    Vector2 max = min;
    for (const Vertex& vertex : vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::FromCorners(min, max);
}

}  // namespace helvon
