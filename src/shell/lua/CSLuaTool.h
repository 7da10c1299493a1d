#pragma once

#include "engine/scene/SceneObject.h"

namespace helvon {

// Helpers for the Lua game. A missing object is logged, and nothing changes.
struct CSLuaTool {
    // Keeps the object's place in the world or, with `reset`, its local placement.
    static void SetParent(Ref<SceneObject> object, Ref<SceneObject> parent, bool reset);
    static void SetParentZero(Ref<SceneObject> object, Ref<SceneObject> parent);
};

}  // namespace helvon
