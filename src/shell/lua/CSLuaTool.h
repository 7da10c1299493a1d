#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace helvon {

// Helpers for the Lua game. A missing object is logged, and nothing changes.
struct CSLuaTool {
    // Sets the start-size multiplier of the particle systems on the object and its active children.
    static void ScaleParticles(Ref<SceneObject> object, float scale);
    static void ScaleParticles(Ref<Transform> transform, float scale);
    // Keeps the object's place in the world or, with `reset`, its local placement.
    static void SetParent(Ref<SceneObject> object, Ref<SceneObject> parent, bool reset);
    static void SetParentZero(Ref<SceneObject> object, Ref<SceneObject> parent);
};

}  // namespace helvon
