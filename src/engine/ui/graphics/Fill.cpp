/*
 * Cuts a list of triangles down to the part of a rectangle that a fill shows. Linear fills clip
 * once against a half plane; radial fills clip against the two edges of a wedge, piece by piece.
 * Positions are first scaled to the unit square, so on an oblong rectangle a 45 degree edge runs
 * along the diagonal. The rectangle needs sides other than zero, because Clip divides by them.
 */
#include "engine/ui/graphics/Fill.h"

namespace helvon {
namespace {

// All of this is in a space where the rectangle runs from (0, 0) to (1, 1).
struct HalfPlane {
    Vector2 point;
    Vector2 inward;
};

// Where a radial fill turns, and the angle at which it begins when it runs counter-clockwise.
struct Hub {
    Vector2 center;
    float startDegrees;
};

// A row for each radial method, in enum order, and a column for each origin. The start angles suit
// a counter-clockwise sweep.
constexpr Hub kHubs[3][4] = {
    {{{0, 0}, 0}, {{0, 1}, 270}, {{1, 1}, 180}, {{1, 0}, 90}},
    {{{0.5F, 0}, 0}, {{0, 0.5F}, 270}, {{0.5F, 1}, 180}, {{1, 0.5F}, 90}},
    {{{0.5F, 0.5F}, 270}, {{0.5F, 0.5F}, 0}, {{0.5F, 0.5F}, 90}, {{0.5F, 0.5F}, 180}},
};
constexpr float kSweeps[3] = {90, 180, 360};

// The colour comes from `a` unblended, which is exact for triangles of one colour.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), a.color, Lerp(a.uv, b.uv, t), Lerp(a.uv1, b.uv1, t)};
}

Vertices Clip(const Vertices& triangles, const Rect& rect, HalfPlane plane) {
    const auto depth = [&](const Vertex& vertex) {
        const Vector2 place{(vertex.position.x - rect.x) / rect.width, (vertex.position.y - rect.y) / rect.height};
        return Dot(place - plane.point, plane.inward);
    };
    Vertices kept;
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        // A line cuts at most one corner off a triangle, which leaves up to four corners; a fan
        // from the first one turns them back into triangles.
        Vertex corners[4];
        size_t count = 0;
        for (size_t i = 0; i < 3; ++i) {
            const Vertex& from = triangles[first + i];
            const Vertex& to = triangles[first + (i + 1) % 3];
            if (depth(from) > 0) corners[count++] = from;
            // The signs differ here, so the divisor is never zero. Depths of 0.25 and -0.75 put
            // the new corner a quarter of the way along.
            if ((depth(from) > 0) != (depth(to) > 0))
                corners[count++] = Between(from, to, depth(from) / (depth(from) - depth(to)));
        }
        for (size_t i = 2; i < count; ++i) kept.insert(kept.end(), {corners[0], corners[i - 1], corners[i]});
    }
    return kept;
}

// What lies counter-clockwise of the line through `center` at that angle, for half a turn.
HalfPlane LeftOf(Vector2 center, float degrees) {
    return {center, {-std::sin(degrees * kDegreesToRadians), std::cos(degrees * kDegreesToRadians)}};
}

HalfPlane RightOf(Vector2 center, float degrees) {
    return {center, -LeftOf(center, degrees).inward};
}

// From an angle counter-clockwise, in pieces that two half planes can bound.
Vertices Sector(const Vertices& triangles, const Rect& rect, Vector2 center, float from, float sweep) {
    // Two half planes bound a wedge only below 180 degrees. A sweep of 270 is cut into pieces of
    // 120, 120 and 30.
    constexpr float kWidestPiece = 120;
    Vertices kept;
    for (const float end = from + sweep; from < end;) {
        const float to = std::min(end, from + kWidestPiece);
        const Vertices piece = Clip(Clip(triangles, rect, LeftOf(center, from)), rect, RightOf(center, to));
        kept.insert(kept.end(), piece.begin(), piece.end());
        from = to;
    }
    return kept;
}

}  // namespace

void Fill::Cut(Vertices& triangles, const Rect& rect) const {
    if (amount >= 1) return;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        const Vector2 axis = method == FillMethod::Horizontal ? Vector2{1, 0} : Vector2{0, 1};
        // With an amount of 0.3, origin 0 keeps what is below 0.3 on the axis, and origin 1 what
        // is above 0.7.
        triangles =
            Clip(triangles, rect, origin == 1 ? HalfPlane{axis * (1 - amount), axis} : HalfPlane{axis * amount, -axis});
        return;
    }
    const int kind = Clamp(static_cast<int>(method) - static_cast<int>(FillMethod::Radial90), 0, 2);
    const Hub& hub = kHubs[kind][Clamp(origin, 0, 3)];
    const float sweep = kSweeps[kind] * amount;
    // A clockwise fill ends where the full sweep ends, so its start moves instead. A quarter of
    // Radial360 from the bottom runs from 540 to 630 degrees, which is the lower left quarter.
    triangles = Sector(triangles, rect, hub.center, hub.startDegrees + (clockwise ? kSweeps[kind] - sweep : 0), sweep);
}

}  // namespace helvon
