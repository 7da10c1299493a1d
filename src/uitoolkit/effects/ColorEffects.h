#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace helvon {

// Multiplies a graphic by a gradient over its bounds, which always include its origin. Alpha stays as it is. Call
// Refresh after changing a field.
class Gradient : public MeshEffect {
public:
    enum class DIRECTION { Vertical, Horizontal, Both };

    void ModifyMesh(Vertices& vertices) override;
    void MakeWhite() { colorTop = colorBottom = colorLeft = colorRight = Color::White(); }

    DIRECTION direction = DIRECTION::Both;
    Color colorTop = Color::White();
    Color colorBottom = Color::Black();
    Color colorLeft{1, 0, 0};
    Color colorRight{0, 0, 1};
};

// Two classes, so that each kind of text style finds only its own.
class GradientColor : public Gradient {};
class GradientColor2 : public Gradient {};

// Blends one colour into every vertex. Alpha stays as it is.
class BlendColor : public MeshEffect {
public:
    enum class BLEND_MODE { Multiply, Additive, Subtractive, Override };

    void ModifyMesh(Vertices& vertices) override;

    BLEND_MODE blendMode = BLEND_MODE::Multiply;
    Color color{0.5F, 0.5F, 0.5F};

private:
    Color Blend(Color original) const;
};

}  // namespace helvon
