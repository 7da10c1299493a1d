/*
 * Finds the scene's camera object for Lua by tag; the search is static and does not depend on
 * Instance having been set.
 */
#include "uitoolkit/fitting/ZuCameraManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

Ref<SceneObject> ZuCameraManager::GetSceneCamera() {
    for (const Ref<SceneObject> tagged : SceneObject::FindAllWithTag("SceneCamera")) {
        // A tagged object whose camera is absent or disabled is passed over, so a later one can
        // still be found.
        if (const Ref<Camera> camera = tagged->GetComponent<Camera>(); camera && camera->IsEnabled()) return tagged;
    }
    return nullptr;
}

REFLECT(ZuCameraManager, Component) {
    type.property("Instance", &ZuCameraManager::Instance, Lua)
        .method("GetSceneCamera", &ZuCameraManager::GetSceneCamera, Lua);
}

}  // namespace helvon
