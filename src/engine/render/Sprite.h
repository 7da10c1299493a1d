#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace helvon {

// A part of a texture. A copy shares the texture.
class Sprite : public Asset {
public:
    static constexpr float kUsualPixelsPerUnit = 100;

    // The whole texture, with the pivot at its centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot);

    // The rectangle in texture coordinates.
    Rect UvRect() const;

    std::shared_ptr<Texture> texture;
    Rect rect;                  // In texels, from the texture's lower left corner.
    Vector4 border;             // Left, bottom, right and top, in texels: what a sliced image does not stretch.
    Vector2 pivot{0.5F, 0.5F};  // A fraction of the rectangle.
    // In the world. On a canvas, a sprite with 100 has one texel to a unit and one with 200 has two.
    float pixelsPerUnit = kUsualPixelsPerUnit;
};

}  // namespace helvon
