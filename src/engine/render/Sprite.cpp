/*
 * Makes sprites from textures and turns their rectangles from texels into texture coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    // The size must be read before the next line moves the texture away. A null texture gets an
    // empty rectangle here, and the other overload then throws.
    const Rect whole = Rect::FromCorners({}, texture ? texture->Size() : Vector2{});
    return Create(std::move(texture), whole, {0.5F, 0.5F});
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot) {
    if (!texture) throw Error("a sprite needs a texture");
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    return sprite;
}

// Worked out at each call, so a change of rectangle or texture shows at once. In a texture of 200
// by 100, the rectangle {50, 25, 100, 50} gives {0.25, 0.25, 0.5, 0.5}. The divisor is not zero,
// since a texture has at least one pixel.
Rect Sprite::UvRect() const {
    if (!texture) return {0, 0, 1, 1};
    const Vector2 size = texture->Size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

REFLECT(Sprite, Asset) {
    type.field("texture", &Sprite::texture, Content | Lua)
        .field("rect", &Sprite::rect, Content | Lua)
        .field("border", &Sprite::border, Content | Lua)
        .field("pivot", &Sprite::pivot, Content | Lua)
        .field("pixelsPerUnit", &Sprite::pixelsPerUnit, Content | Lua)
        .method("Create", Overload<std::shared_ptr<Texture>>(&Sprite::Create), Lua)
        .method("Create", Overload<std::shared_ptr<Texture>, Rect, Vector2>(&Sprite::Create), Lua);
}

}  // namespace helvon
