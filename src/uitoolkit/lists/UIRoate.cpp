#include "uitoolkit/lists/UIRoate.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace helvon {

void UIRoate::OnUpdate() {
    const float level = GetTransform().Position().y;
    for (const Ref<Transform> item : items) {
        const float scale =
            Lerp(maxScale, minScale, scaleStep * std::abs(item->Position().y - level) / Screen::Size().x);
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
