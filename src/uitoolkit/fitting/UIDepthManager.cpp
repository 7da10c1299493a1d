/*
 * Sets the drawing order of a panel through a canvas on its own object, and that of effects
 * through their renderers. The base class leaves `order` alone; UIDepthManager overrides
 * SetUIDepth to record the depth there too.
 */
#include "uitoolkit/fitting/UIDepthManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Canvas.h"

namespace helvon {

void DepthControl::SetUIDepth(int depth) {
    // The canvas is added at the first call, so merely reading the depth never creates one.
    const Ref<Canvas> canvas = GetObject().GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = depth;
}

int DepthControl::GetUIDepth() const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

// The depth is used as given, not added to the panel's.
void DepthControl::SetParticleDepth(SceneObject& effect, int depth) const {
    for (const Ref<Renderer> renderer : effect.GetComponentsInChildren<Renderer>(Include::Inactive)) {
        renderer->sortingOrder = depth;
    }
}

void UIDepthManager::SetUIDepth(int depth) {
    DepthControl::SetUIDepth(depth);
    order = depth;
}

REFLECT(DepthControl, Component) {
    type.field("order", &DepthControl::order, Content | Lua)
        .method("SetUIDepth", &DepthControl::SetUIDepth, Lua)
        .method("GetUIDepth", &DepthControl::GetUIDepth, Lua)
        .method("SetParticleDepth", &DepthControl::SetParticleDepth, Lua);
}

REFLECT(UIDepthManager, DepthControl) {
    type.exported();
}

REFLECT(UIDepthManager2, DepthControl) {
    type.exported();
}

}  // namespace helvon
