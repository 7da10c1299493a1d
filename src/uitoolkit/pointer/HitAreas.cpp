/*
 * Decides whether a pointer hits an image by the alpha of the texel under it. The screen point
 * becomes a place in the image's rectangle, TexelAt turns that into a texel of the sprite, one
 * axis at a time, and the texture is read there.
 */
#include "uitoolkit/pointer/HitAreas.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ScreenPoints.h"

namespace helvon {
namespace {

// Along one axis: which texel of a sprite lies that far into a rectangle. Its two borders are not stretched.
float TexelAt(float place, float length, float texels, Vector2 borders, float texelsPerUnit) {
    // With 100 texels, borders of 10, a length of 200 and a density of 1, place 5 gives texel 5,
    // place 195 gives 95, and the middle, 100, gives 50.
    const Vector2 shown = borders / texelsPerUnit;
    if (place < shown.x) return place * texelsPerUnit;
    if (place > length - shown.y) return texels - (length - place) * texelsPerUnit;
    return Lerp(borders.x, texels - borders.y, InverseLerp(shown.x, length - shown.y, place));
}

}  // namespace

bool IrregularRaycastMask::IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) {
    const auto& image = RequireComponent<Image>();
    const std::shared_ptr<Sprite>& sprite = image.GetSprite();
    // Without a texture there is no alpha to test, so the whole rectangle counts.
    if (!sprite || !sprite->texture) return true;
    const std::optional<Vector2> local = ScreenToLocal(GetTransform(), screenPoint, eventCamera);
    if (!local) return false;

    const Rect rect = GetTransform().GetRect();
    const Vector2 place = *local - rect.Min();
    // Zero borders make TexelAt stretch the whole sprite evenly.
    const Vector4 border = image.GetImageType() == Image::ImageType::Sliced ? sprite->border : Vector4{};
    const float density = sprite->pixelsPerUnit / Sprite::kUsualPixelsPerUnit;
    // The sprite may be a part of a larger texture, so its own corner is added.
    const float x = sprite->rect.x + TexelAt(place.x, rect.width, sprite->rect.width, {border.x, border.z}, density);
    const float y = sprite->rect.y + TexelAt(place.y, rect.height, sprite->rect.height, {border.y, border.w}, density);
    return sprite->texture->GetPixel(FloorToInt(x), FloorToInt(y)).a > alpahThreshold;
}

REFLECT(Raycast4Response, Graphic) {
    type.exported();
}

REFLECT(Raycast4Response2, Raycast4Response) {
    type.exported();
}

REFLECT(IrregularRaycastMask, Component) {
    type.field("alpahThreshold", &IrregularRaycastMask::alpahThreshold, Content | Lua)
        .method("IsRaycastLocationValid", &IrregularRaycastMask::IsRaycastLocationValid, Lua);
}

}  // namespace helvon
