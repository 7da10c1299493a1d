#pragma once

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

// Shows the object for that long in game time, then hides it unless it is gone by then. Without an object only the
// wait is left. Run it on a host that stays active, such as the screen that shows the object.
Task ShowFor(Ref<SceneObject> object, double seconds);

}  // namespace helvon
