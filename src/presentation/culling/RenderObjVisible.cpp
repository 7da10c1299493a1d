/*
 * Switches registered objects on and off by testing their box bounds against stored frustum
 * planes. SetCamera computes those planes, the AddGameObject overloads see to a collider and
 * append to listObjet, and the Cull coroutine goes through that list once a frame. Enabling the
 * component starts the coroutine even if no camera was found; its passes then do nothing until
 * SetCamera succeeds.
 */
#include "presentation/culling/RenderObjVisible.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Task.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon {
namespace {

constexpr const char* kInterfaceCamera = "GuiCamera";

}  // namespace

void RenderObjVisible::OnCreate() {
    SetCamera(SceneObject::Find(kInterfaceCamera));
}

void RenderObjVisible::OnEnable() {
    // Without this, enabling the component again could leave two Cull loops running side by side.
    StopAllTasks();
    StartTask(Cull());
}

void RenderObjVisible::SetCamera(Ref<SceneObject> cameraObj) {
    const Ref<helvon::Camera> found = cameraObj ? cameraObj->GetComponent<helvon::Camera>() : nullptr;
    // A missing object, or one without a camera component, leaves the earlier camera and planes in
    // place.
    if (!found) return;
    Camera = found;
    CameraPlanes = GeometryUtility::CalculateFrustumPlanes(found.Get());
}

Ref<BoxCollider2D> RenderObjVisible::GetBoxCollider(Ref<SceneObject> go) {
    if (!go) throw Error("RenderObjVisible has no object to give a collider");
    return go->GetOrAddComponent<BoxCollider2D>();
}

Ref<BoxCollider2D> RenderObjVisible::GetBoxCollider(Ref<SceneObject> go, float centerX, float centerY, float width,
                                                    float height) {
    if (!go) throw Error("RenderObjVisible has no object to give a collider");
    // A collider that is already there wins; the given centre and size apply to a newly added one
    // only.
    if (const Ref<BoxCollider2D> existing = go->GetComponent<BoxCollider2D>()) return existing;
    const Ref<BoxCollider2D> added = go->AddComponent<BoxCollider2D>();
    added->offset = {centerX, centerY};
    added->size = {width, height};
    return added;
}

void RenderObjVisible::AddGameObject(Ref<SceneObject> go) {
    // Throws on an empty reference before the list is touched.
    GetBoxCollider(go);
    listObjet.push_back(go);
}

void RenderObjVisible::AddGameObject(Ref<SceneObject> go, float centerX, float centerY, float width, float height) {
    GetBoxCollider(go, centerX, centerY, width, height);
    listObjet.push_back(go);
}

void RenderObjVisible::RemoveGameObject(Ref<SceneObject> go) {
    // Adding does not check for duplicates, so an object added twice needs two removals: each call
    // erases the first match only.
    const auto found = std::find(listObjet.begin(), listObjet.end(), go);
    if (found != listObjet.end()) listObjet.erase(found);
}

Task RenderObjVisible::Cull() {
    for (;;) {
        if (Camera) {
            // Every registered object, the first included; one that is gone is passed over.
            const std::vector<Ref<SceneObject>> objects = listObjet;
            // The loop walks a copy, so listObjet may change while SetActive runs without
            // upsetting the iteration.
            for (const Ref<SceneObject>& object : objects) {
                if (!object) continue;
                // Asked for each frame, so a collider removed since registration is added again.
                const Ref<BoxCollider2D> box = GetBoxCollider(object);
                object->SetActive(GeometryUtility::TestPlanesAABB(CameraPlanes, box->GetBounds()));
            }
        }
        // The wait stands outside the camera test; inside it, a missing camera would make the loop
        // spin without ever yielding.
        co_await NextFrame();
    }
}

REFLECT(RenderObjVisible, Component) {
    using Self = RenderObjVisible;
    type.field("listObjet", &Self::listObjet, Lua)
        .field("Camera", &Self::Camera, Lua)
        .field("CameraPlanes", &Self::CameraPlanes, Lua)
        .field("Rate", &Self::Rate, Lua)
        .method("SetCamera", &Self::SetCamera, Lua)
        .method("AddGameObject", static_cast<void (Self::*)(Ref<SceneObject>)>(&Self::AddGameObject), Lua)
        .method("AddGameObject",
                static_cast<void (Self::*)(Ref<SceneObject>, float, float, float, float)>(&Self::AddGameObject), Lua)
        .method("RemoveGameObject", &Self::RemoveGameObject, Lua)
        .method("Clear", &Self::Clear, Lua)
        .method("SetCheckRate", &Self::SetCheckRate, Lua)
        .extension(
            "GetBoxCollider", [](Self&, Ref<SceneObject> go) { return Self::GetBoxCollider(go); }, Lua)
        .extension(
            "GetBoxCollider",
            [](Self&, Ref<SceneObject> go, float centerX, float centerY, float width, float height) {
                return Self::GetBoxCollider(go, centerX, centerY, width, height);
            },
            Lua);
}

}  // namespace helvon
