/*
 * Surrounds a graphic with displaced copies of itself, at four corners or around a ring, each made
 * by Shadow's AddCopyBehind.
 */
#include "engine/ui/graphics/Outline.h"

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

constexpr float kThickestWithCorners = 1.5F;
constexpr int kMostCopies = 24;

}  // namespace

void Outline::ModifyMesh(Vertices& vertices) {
    // Taken before the first copy, because the list grows with each one while the graphic's own
    // vertices stay the last `count`.
    const size_t count = vertices.size();
    const Vector2 distance = GetEffectDistance();
    const float thickness = std::max(std::abs(distance.x), std::abs(distance.y));
    if (!rounded_ || thickness <= kThickestWithCorners) {
        for (const Vector2 corner : {Vector2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
            AddCopyBehind(vertices, count, distance * corner);
        return;
    }
    // A thickness of 2 gives 8 copies and 2.3 gives 12; from 5 upwards it stays at 24.
    const int copies = 4 * std::min(CeilToInt(thickness), kMostCopies / 4);
    for (int i = 0; i < copies; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(copies);
        AddCopyBehind(vertices, count, distance * Vector2{std::cos(angle), std::sin(angle)});
    }
}

REFLECT(Outline, Shadow) {
    type.property("rounded", &Outline::GetRounded, &Outline::SetRounded, Content | Lua);
}

}  // namespace helvon
