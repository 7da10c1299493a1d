#include "uitoolkit/lists/UIRoate.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/ScreenPoints.h"

namespace helvon {

void UIRoate::OnUpdate() {
    // Measured on the screen, in pixels, like the screen's width: a canvas that a camera shows is not drawn at one
    // world unit to the pixel.
    const float level = LocalToScreen(GetTransform(), {}).y;
    for (const Ref<Transform> item : items) {
        const float distance = std::abs(LocalToScreen(*item, {}).y - level);
        const float scale = Lerp(maxScale, minScale, scaleStep * distance / Screen::Size().x);
        // A depth of 1, because the pointer cannot reach an item that is flattened to nothing.
        item->SetLocalScale({scale, scale, 1});
    }
}

REFLECT(UIRoate, Component) {
    type.field("items", &UIRoate::items, Content | Lua)
        .field("maxScale", &UIRoate::maxScale, Content | Lua)
        .field("minScale", &UIRoate::minScale, Content | Lua)
        .field("scaleStep", &UIRoate::scaleStep, Content | Lua);
}

}  // namespace helvon
