#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Fades its object and all below it, or takes them out of the pointer's reach.
class CanvasGroup final : public Component {
public:
    // What the enabled groups at and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static Effect EffectOn(const SceneNode& node);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace helvon
