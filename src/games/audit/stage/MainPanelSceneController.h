#pragma once

// The 3D scene behind the hub: dragging slides its camera sideways, and a tap on a figure is raised as an event.

#include <functional>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "games/audit/stage/MainSceneRole.h"

namespace helvon::DrovicGame {

class MainPanelSceneController : public Component {
public:
    static constexpr float kMinZ = -405;
    static constexpr float kMaxZ = 16;

    using RoleClickHandler = std::function<void(Ref<SceneObject>, RoleClickType)>;
    using RoleClickCallback = std::function<void(Ref<SceneObject>, const std::vector<Value>&)>;

    // The first of its kind in the scene.
    static Ref<MainPanelSceneController> Instance();

    void ClickRole(Ref<SceneObject> go, RoleClickType type);
    // For a figure clicked through its own button: the type is the first of `param`, by its number.
    void OnRoleClickCallBack(Ref<SceneObject> go, const std::vector<Value>& param);
    // Binds the button at "Point/Canvas/Button" below the figure, with the game's debounce, to call `callback`
    // with the figure and `param`; a figure without one is passed over.
    static void AddRoleClcik(Ref<SceneObject> go, RoleClickCallback callback, std::vector<Value> param);

    Ref<Camera> targetCamera;
    Vector3 lastMousePos;
    RoleClickHandler onMainSceneRoleClickHandler;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    static bool IsHubOnTop();
    void PressFigure();
    void ReleaseFigure();

    static constexpr float kTapSlop = 12;  // Pixels.
    bool slides_ = false;                  // The press began on the hub.
    Ref<MainSceneRole> pressed_;
    Vector2 pressedAt_;
};

}  // namespace helvon::DrovicGame
