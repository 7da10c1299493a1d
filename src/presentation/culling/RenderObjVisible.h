#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/world/physics/BoxCollider2D.h"
#include "engine/world/physics/GeometryUtility.h"

namespace helvon {

// Shows only the registered objects whose flat box collider meets the view of its camera, checked every frame. The
// view is taken when the camera is set; later moves of the camera are not followed.
class RenderObjVisible : public Component {
public:
    void SetCamera(Ref<SceneObject> cameraObj);
    void AddGameObject(Ref<SceneObject> go);
    void AddGameObject(Ref<SceneObject> go, float centerX, float centerY, float width, float height);
    void RemoveGameObject(Ref<SceneObject> go);
    void Clear() { listObjet.clear(); }
    void SetCheckRate(int rate) { Rate = rate; }
    static Ref<BoxCollider2D> GetBoxCollider(Ref<SceneObject> go);
    static Ref<BoxCollider2D> GetBoxCollider(Ref<SceneObject> go, float centerX, float centerY, float width,
                                             float height);

    std::vector<Ref<SceneObject>> listObjet;
    Ref<Camera> Camera;
    std::vector<Plane> CameraPlanes;
    int Rate = 2;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task Cull();
};

}  // namespace helvon
