/*
 * Builds the mesh of a line as plain triangles, with a disc on each point and a tapering band
 * between neighbours. OnPopulateMesh first brings the points into the object's own space, then
 * hands them to a Band, which appends to the vertex list it was given. The setters only alter the
 * stored points; no geometry is kept between builds.
 */
#include "engine/ui/graphics/LineRenderer.h"

#include <cmath>

#include "engine/math/Scalars.h"

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace helvon {
namespace {

// Each disc is a twelve-sided polygon, so a joint costs 36 vertices whatever its width.
constexpr int kJointCorners = 12;

struct Band {
    Vertices& vertices;
    Color32 color;

    void Triangle(Vector2 a, Vector2 b, Vector2 c) const {
        for (const Vector2 corner : {a, b, c}) vertices.push_back({Vector3::From(corner, 0), color});
    }
    // The sides stand at right angles to the direction: from (0, 0) to (10, 0) with both widths 2,
    // the corners lie at y = 1 and y = -1. Coinciding points have no direction and would divide by
    // zero, so they get no band, only their discs.
    void Segment(Vector2 from, Vector2 to, float fromWidth, float toWidth) const {
        const Vector2 along = to - from;
        const float length = along.Magnitude();
        if (length <= 0) return;
        const Vector2 side{-along.y / length, along.x / length};
        const Vector2 a = from + side * (fromWidth / 2), b = to + side * (toWidth / 2);
        const Vector2 c = to - side * (toWidth / 2), d = from - side * (fromWidth / 2);
        Triangle(d, a, b);
        Triangle(b, c, d);
    }
    void Joint(Vector2 center, float width) const {
        for (int i = 0; i < kJointCorners; ++i) {
            const auto corner = [&](int k) {
                const float angle = 2 * kPi * static_cast<float>(k) / kJointCorners;
                return center + Vector2{std::cos(angle), std::sin(angle)} * (width / 2);
            };
            // Angles grow anticlockwise, so taking i + 1 before i winds the triangle clockwise, as
            // Segment winds its own.
            Triangle(center, corner(i + 1), corner(i));
        }
    }
};

}  // namespace

// A negative count empties the list.
void LineRenderer::SetPositionCount(int count) {
    const Vector3 last = points_.empty() ? Vector3{} : points_.back();
    points_.resize(static_cast<size_t>(std::max(count, 0)), last);
    SetVerticesDirty();
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw Error("a line of {} points has no point {}", PositionCount(), index);
    return points_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    // Called only for its range check, which throws before anything is written.
    GetPosition(index);
    Change(points_[static_cast<size_t>(index)], position);
}

void LineRenderer::OnPopulateMesh(Vertices& vertices) {
    if (points_.empty()) return;
    // A width of 0.1 under a world scale of 2 becomes 0.05 here, which the transform doubles
    // again. The lower bound keeps a scale of zero from dividing by zero.
    const Transform& transform = GetTransform();
    // The widths are measured where the points are; the mesh is in the object's own space.
    const float scale = useWorldSpace_ ? std::max(std::abs(transform.LossyScale().x), 1e-6F) : 1;
    std::vector<Vector2> local;
    for (const Vector3 point : points_)
        local.push_back((useWorldSpace_ ? transform.InverseTransformPoint(point) : point).XY());
    const Band band{vertices, Color32::From(GetColor())};
    const auto width = [&](size_t i) {
        // The width follows the index, not the distance covered: three points from width 1 to 3
        // get 1, 2 and 3. A single point takes the start width, since 0 / 0 would result
        // otherwise.
        const float t = local.size() < 2 ? 0 : static_cast<float>(i) / static_cast<float>(local.size() - 1);
        return (startWidth_ + (endWidth_ - startWidth_) * t) / scale;
    };
    for (size_t i = 0; i < local.size(); ++i) {
        band.Joint(local[i], width(i));
        if (i + 1 < local.size()) band.Segment(local[i], local[i + 1], width(i), width(i + 1));
    }
}

REFLECT(LineRenderer, Graphic) {
    type.property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount, Content | Lua)
        .property("startWidth", &LineRenderer::StartWidth, &LineRenderer::SetStartWidth, Content | Lua)
        .property("endWidth", &LineRenderer::EndWidth, &LineRenderer::SetEndWidth, Content | Lua)
        .property("useWorldSpace", &LineRenderer::UsesWorldSpace, &LineRenderer::SetUseWorldSpace, Content | Lua)
        .method("GetPosition", &LineRenderer::GetPosition, Lua)
        .method("SetPosition", &LineRenderer::SetPosition, Lua);
}

}  // namespace helvon
