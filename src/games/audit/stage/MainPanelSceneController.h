#pragma once

// The 3D scene behind the hub: dragging slides its camera sideways, and a tap on a figure is raised as an event.

#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "games/audit/stage/MainSceneRole.h"

namespace helvon::DrovicGame {

class MainPanelSceneController : public Component {
public:
    static constexpr float kMinZ = -405;
    static constexpr float kMaxZ = 16;

    using RoleClickHandler = std::function<void(Ref<SceneObject>, RoleClickType)>;

    // The first of its kind in the scene.
    static Ref<MainPanelSceneController> Instance();

    void ClickRole(Ref<SceneObject> go, RoleClickType type);

    Ref<Camera> targetCamera;
    Vector3 lastMousePos;
    RoleClickHandler onMainSceneRoleClickHandler;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void PressFigure();
    void ReleaseFigure();

    static constexpr float kTapSlop = 12;  // Pixels.
    Ref<MainSceneRole> pressed_;
    Vector2 pressedAt_;
};

}  // namespace helvon::DrovicGame
