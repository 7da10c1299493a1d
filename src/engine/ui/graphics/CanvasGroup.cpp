/*
 * Works out how the groups at and above an object act on it together, walking up through the parts
 * that Canvases keeps for each Transform. Groups enter themselves there when enabled and leave
 * when disabled, so EffectOn need not ask whether one is enabled.
 */
#include "engine/ui/graphics/CanvasGroup.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Canvases.h"

namespace helvon {

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneNode& node) {
    const Canvases& canvases = Canvases::Current();
    Effect effect;
    for (const Transform* above = &node.GetTransform(); above; above = above->Parent().Get()) {
        const CanvasGroup* group = canvases.PartsOf(*above).group;
        if (!group) continue;
        // Clamped before multiplying, so an alpha of 2 cannot make up for a 0.5 elsewhere. Two
        // nested groups of 0.5 give 0.25.
        effect.alpha *= Clamp01(group->alpha);
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
        // Comes last, so the group's own values still count and only those above it are left out.
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

void CanvasGroup::OnEnable() {
    Canvases::Enter(&CanvasParts::group, *this);
}

void CanvasGroup::OnDisable() {
    Canvases::Leave(&CanvasParts::group, *this);
}

REFLECT(CanvasGroup, Component) {
    type.field("alpha", &CanvasGroup::alpha, Content | Lua)
        .field("interactable", &CanvasGroup::interactable, Content | Lua)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts, Content | Lua)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, Content | Lua);
}

}  // namespace helvon
