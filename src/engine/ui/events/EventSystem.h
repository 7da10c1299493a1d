#pragma once

// Turns the input state into pointer events (see PointerEvent.h), for as long as one of these is enabled anywhere.

#include <functional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon {

class EventSystem : public Component {
public:
    // Gives the object at a screen point, or none.
    using Raycaster = std::function<Ref<SceneObject>(Vector2 screenPoint)>;

    // Empty when none is enabled.
    static Ref<EventSystem> Current();

    // What a press at that point would hit: the topmost graphic, or else what an added raycaster finds.
    static Ref<SceneObject> Raycast(Vector2 screenPoint);
    static void AddRaycaster(Raycaster raycaster);
    static bool IsPointerOverObject();

    static Ref<SceneObject> Selected();
    static void Select(Ref<SceneObject> object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace helvon
