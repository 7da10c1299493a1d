/*
 * Recolors the vertices of a mesh in place, by a gradient across its bounds or by one color and a
 * blend mode. Both effects start from the color a vertex already has and write back through
 * Recolor, so transparency is left alone.
 */
#include "uitoolkit/effects/ColorEffects.h"

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

// Only red, green and blue are replaced; the alpha in the given color is dropped and the vertex
// keeps its own.
void Recolor(Vertex& vertex, Color color) {
    const Color32 bytes = Color32::From(color);
    vertex.color = {bytes.r, bytes.g, bytes.b, vertex.color.a};
}

}  // namespace

void Gradient::ModifyMesh(Vertices& vertices) {
    const Rect bounds = BoundsOf(vertices);
    const auto along = [&](const Vertex& vertex, int axis) {
        // The range is widened to take in 0, the origin of the mesh. A mesh from -50 to 50 runs
        // from 0 to 1, but one from 20 to 60 is measured over 0 to 60, so its lower edge starts at
        // a third.
        return InverseLerp(std::min(bounds.Min()[axis], 0.0F), std::max(bounds.Max()[axis], 0.0F),
                           vertex.position[axis]);
    };
    for (Vertex& vertex : vertices) {
        Color color = vertex.color.ToColor();
        if (direction == DIRECTION::Vertical || direction == DIRECTION::Both) {
            // The gradient multiplies the vertex color, so white leaves it unchanged. With Both,
            // the horizontal gradient multiplies this result again.
            color = color * Lerp(colorBottom, colorTop, along(vertex, 1));
        }
        if (direction == DIRECTION::Horizontal || direction == DIRECTION::Both) {
            color = color * Lerp(colorLeft, colorRight, along(vertex, 0));
        }
        Recolor(vertex, color);
    }
}

void BlendColor::ModifyMesh(Vertices& vertices) {
    for (Vertex& vertex : vertices) Recolor(vertex, Blend(vertex.color.ToColor()));
}

Color BlendColor::Blend(Color original) const {
    // Multiplying 0.5 by 0.5 gives 0.25, and adding them gives 1. Override ignores the original
    // color, though Recolor still keeps its alpha.
    switch (blendMode) {
        case BLEND_MODE::Multiply: return original * color;
        case BLEND_MODE::Additive: return original + color;
        case BLEND_MODE::Subtractive: return original - color;
        case BLEND_MODE::Override: return color;
    }
    // Reached only by a value outside the four modes, which leaves the color as it was.
    return original;
}

REFLECT(Gradient::DIRECTION) {
    type.exported().values({"Vertical", "Horizontal", "Both"});
}

REFLECT(Gradient, MeshEffect) {
    type.field("direction", &Gradient::direction, Content | Lua)
        .field("colorTop", &Gradient::colorTop, Content | Lua)
        .field("colorBottom", &Gradient::colorBottom, Content | Lua)
        .field("colorLeft", &Gradient::colorLeft, Content | Lua)
        .field("colorRight", &Gradient::colorRight, Content | Lua)
        .method("Refresh", &Gradient::Refresh, Lua);
}

// Adds no fields of its own; the settings are those registered for Gradient.
REFLECT(GradientColor, Gradient) {
    type.exported("UiEffect");
}

REFLECT(GradientColor2, Gradient) {
    type.exported("UiEffect");
}

REFLECT(BlendColor::BLEND_MODE) {
    type.exported().values({"Multiply", "Additive", "Subtractive", "Override"});
}

REFLECT(BlendColor, MeshEffect) {
    type.exported("UiEffect")
        .field("blendMode", &BlendColor::blendMode, Content | Lua)
        .field("color", &BlendColor::color, Content | Lua)
        .method("Refresh", &BlendColor::Refresh, Lua);
}

}  // namespace helvon
