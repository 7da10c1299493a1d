/*
 * Lets the event system find the object under the pointer by casting rays from the cameras at the
 * colliders.
 */
#include "engine/world/physics/ColliderSet.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/world/physics/Physics.h"

namespace helvon {
namespace {

Ref<SceneObject> ColliderUnderPointer(Vector2 screenPoint) {
    std::vector<Ref<Camera>> cameras = Camera::All();
    // The camera drawn last lies on top.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!(*camera)->PixelRect().Contains(screenPoint)) continue;
        RaycastHit hit;
        // When the ray meets nothing, the search goes on to the camera beneath, so an upper
        // camera's hit wins even over a nearer collider seen by a lower one.
        if (Physics::Raycast((*camera)->ScreenPointToRay(screenPoint), hit, (*camera)->farClipPlane,
                             (*camera)->cullingMask))
            return &hit.collider->GetObject();
    }
    return nullptr;
}

}  // namespace

ColliderSet::ColliderSet() {
    EventSystem::AddRaycaster(ColliderUnderPointer);
}

}  // namespace helvon
