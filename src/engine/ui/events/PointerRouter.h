#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

// The state behind EventSystem. It outlives any one of them, so a press survives a scene change.
class PointerRouter : public Service {
public:
    static constexpr float kDragThreshold = 10;

    PointerRouter();

    void OnPhase(Phase phase) override;

    Ref<SceneObject> Raycast(Vector2 screenPoint) const;
    Ref<SceneObject> Selected() const { return selected_; }
    void Select(Ref<SceneObject> object);

    std::vector<Ref<EventSystem>> systems;
    std::vector<EventSystem::Raycaster> raycasters;

private:
    void Hover();
    void Press();
    void Drag();
    void Release();

    PointerEvent event_;
    Ref<SceneObject> hovered_;
    Ref<SceneObject> selected_;
    // Chosen at the press.
    Ref<SceneObject> upTarget_;
    Ref<SceneObject> clickTarget_;
    Ref<SceneObject> dragTarget_;
};

}  // namespace helvon
