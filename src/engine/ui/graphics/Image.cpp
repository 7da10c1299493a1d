/*
 * Builds the mesh of a sprite image: a single quad, or up to nine cells when the sprite has
 * borders, optionally cut by a fill. Place picks the rectangle, OnPopulateMesh chooses between
 * quad and slices, and the fill then trims whichever was made. Sizes go from texels to units
 * through UnitsPerTexel, which layout sizes and border widths share.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace helvon {
namespace {

using Cuts = std::array<float, 4>;

// The four edges of three cells along one axis: start 0, length 100 and borders 10 and 20 give 0,
// 10, 80, 100.
Cuts CutsOf(float start, float length, float lowBorder, float highBorder) {
    return {start, start + lowBorder, start + length - highBorder, start + length};
}

Rect Cell(const Cuts& x, const Cuts& y, int column, int row) {
    return Rect::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]});
}

Vector2 BorderSize(const Sprite& sprite) {
    return {sprite.border.x + sprite.border.z, sprite.border.y + sprite.border.w};
}

}  // namespace

float Image::UnitsPerTexel() const {
    // Needs a sprite, which the callers check first. Twice the usual pixels per unit makes each
    // texel half a unit.
    const float pixelsPerUnit = GetOverrideSprite()->pixelsPerUnit;
    return pixelsPerUnit > 0 ? Sprite::kUsualPixelsPerUnit / pixelsPerUnit : 1;
}

Vector2 Image::NativeSize() const {
    return GetOverrideSprite() ? GetOverrideSprite()->rect.Size() * UnitsPerTexel() : Vector2{};
}

Vector2 Image::PreferredSize() const {
    if (type_ != ImageType::Sliced || !GetOverrideSprite()) return NativeSize();
    // A sliced image wants only room for its borders, since the middle can stretch or vanish.
    return BorderSize(*GetOverrideSprite()) * UnitsPerTexel() / pixelsPerUnitMultiplier_;
}

Texture* Image::MainTexture() const {
    return GetOverrideSprite() ? GetOverrideSprite()->texture.get() : nullptr;
}

Rect Image::Place() const {
    const Rect& rect = GetTransform().GetRect();
    const Vector2 native = NativeSize();
    // A sliced image stretches by design, and an empty native size would divide by zero below.
    if (!preserveAspect_ || type_ == ImageType::Sliced || native.x <= 0 || native.y <= 0) return rect;
    // The smaller ratio fits both sides, and the pivot shares out the spare room. A native 100 by
    // 100 in 300 by 200 becomes 200 by 200, and a centred pivot leaves 50 on each side.
    const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    const Vector2 corner = rect.Min() + (rect.Size() - size) * GetTransform().Pivot();
    return Rect::FromCorners(corner, corner + size);
}

void Image::OnPopulateMesh(Vertices& vertices) {
    const Rect place = Place();
    // An empty rectangle leaves the mesh empty, and also guards the division by width and height
    // in the fill.
    if (place.width <= 0 || place.height <= 0) return;
    const Sprite* sprite = GetOverrideSprite().get();
    // A filled image with borders is sliced too, and a sliced one without borders falls back to
    // the plain quad.
    if (type_ != ImageType::Simple && sprite && sprite->texture && sprite->border != Vector4{}) {
        AddSlices(vertices, *sprite, place);
    } else {
        AddQuad(vertices, place, sprite ? sprite->UvRect() : Rect{0, 0, 1, 1}, Color32::From(GetColor()));
    }
    // Measured on the placed rectangle, so with a kept aspect half an amount is half of the
    // visible picture, not of the object.
    if (type_ == ImageType::Filled) fill_.Cut(vertices, place);
}

void Image::AddSlices(Vertices& vertices, const Sprite& sprite, const Rect& place) const {
    // Borders that have no room shrink on both axes alike, so that round corners stay round.
    float scale = UnitsPerTexel() / pixelsPerUnitMultiplier_;
    for (const int axis : {0, 1}) {
        // Borders of 40 and 40 in a width of 60 bring a scale of 1 down to 0.75, so each is drawn
        // 30 wide, and the vertical borders shrink by the same factor.
        if (BorderSize(sprite)[axis] > 0) scale = std::min(scale, place.Size()[axis] / BorderSize(sprite)[axis]);
    }
    const auto [left, bottom, right, top] = sprite.border;
    const Rect uv = sprite.UvRect();
    const Vector2 texels = sprite.texture->Size();
    const Cuts x = CutsOf(place.x, place.width, left * scale, right * scale);
    const Cuts y = CutsOf(place.y, place.height, bottom * scale, top * scale);
    // Texture cuts use the unscaled borders, so a shrunken corner still shows its whole piece of
    // the sprite.
    const Cuts u = CutsOf(uv.x, uv.width, left / texels.x, right / texels.x);
    const Cuts v = CutsOf(uv.y, uv.height, bottom / texels.y, top / texels.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Cell(x, y, column, row);
            // A missing border, or a middle squeezed to nothing, gives a cell without area, which
            // is left out.
            if (cell.width <= 0 || cell.height <= 0 || (row == 1 && column == 1 && !fillCenter_)) continue;
            AddQuad(vertices, cell, Cell(u, v, column, row), Color32::From(GetColor()));
        }
    }
}

REFLECT(Image::ImageType) {
    type.values({"Simple", "Sliced"}).value("Filled", Image::ImageType::Filled).exported();
}

REFLECT(FillMethod) {
    type.values({"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}).exported();
}

REFLECT(Image, Graphic) {
    type.property("sprite", &Image::GetSprite, &Image::SetSprite, Content | Lua)
        .property("preserveAspect", &Image::GetPreserveAspect, &Image::SetPreserveAspect, Content | Lua)
        .property("fillCenter", &Image::GetFillCenter, &Image::SetFillCenter, Content | Lua)
        .property("pixelsPerUnitMultiplier", &Image::GetPixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier,
                  Content | Lua)
        .property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod, Content | Lua)
        .property("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount, Content | Lua)
        .property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin, Content | Lua)
        .property("fillClockwise", &Image::GetFillClockwise, &Image::SetFillClockwise, Content | Lua)
        .property("type", &Image::GetImageType, &Image::SetImageType, Content | Lua)
        .property("overrideSprite", &Image::GetOverrideSprite, &Image::SetOverrideSprite, Lua);
}

}  // namespace helvon
