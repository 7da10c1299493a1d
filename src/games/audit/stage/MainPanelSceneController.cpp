/*
 * Lets the player slide the hub's scene by dragging and click the figures standing in it.
 * OnLateUpdate drives it from the mouse: a press looks for a figure with a ray from the camera, a
 * held button moves the camera along its local z, and a release may turn the press into a click.
 * Clicks reported through OnRoleClickCallBack come with their type as a parameter, and both routes
 * end in ClickRole, which passes them to onMainSceneRoleClickHandler.
 */
#include "games/audit/stage/MainPanelSceneController.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/GraphicRaycaster.h"
#include "engine/world/physics/Physics.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {
namespace {

// Indexed by the numeric value of RoleClickType, so the order must follow that type. The length
// also limits which types OnRoleClickCallBack accepts.
constexpr const char* kClickNames[] = {"FightTotwer", "Mail", "Equip",    "Shop",   "Activity",
                                       "Backpack",    "Log",  "Recharge", "Lineup", "Task"};

}  // namespace

Ref<MainPanelSceneController> MainPanelSceneController::Instance() {
    return SceneObject::FindOfType<MainPanelSceneController>();
}

void MainPanelSceneController::OnCreate() {
    World::Current().SetTargetFrameRate(30);
    if (const Ref<SceneObject> camera = GetObject().FindChild("Camera")) targetCamera = camera->GetComponent<Camera>();
}

void MainPanelSceneController::ClickRole(Ref<SceneObject> go, RoleClickType type) {
    if (onMainSceneRoleClickHandler) onMainSceneRoleClickHandler(go, type);
}

void MainPanelSceneController::OnRoleClickCallBack(Ref<SceneObject> go, const std::vector<Value>& param) {
    Log::Info("OnRoleClickCallBack:{}", go ? go->Name() : "");
    // A missing or non-numeric first parameter becomes -1 and fails the range check below; with
    // ten names, 0 to 9 pass.
    const int type = param.empty() || !param[0].IsNumber() ? -1 : static_cast<int>(param[0].AsInteger());
    if (type < 0 || type >= static_cast<int>(std::size(kClickNames))) {
        Log::Error("OnRoleClickCallBack without a figure's type");
        return;
    }
    ClickRole(go, static_cast<RoleClickType>(type));
}

void MainPanelSceneController::AddRoleClcik(Ref<SceneObject> go, RoleClickCallback callback, std::vector<Value> param) {
    const Ref<SceneObject> button = go ? go->FindChild("Point/Canvas/Button") : nullptr;
    if (!button || !callback) return;
    // The object, the callback and the parameters are held by the listener itself, since it runs
    // long after this call has returned.
    SingleGamePanelManager::AddClick(
        button, [go, callback = std::move(callback), param = std::move(param)] { callback(go, param); });
}

bool MainPanelSceneController::IsHubOnTop() {
    const Ref<SingleGamePanelManager> panels = SingleGamePanelManager::Instance();
    return panels && panels->IsTopScreen(PanelEnum::AuditMainSecPanel);
}

void MainPanelSceneController::PressFigure() {
    if (!targetCamera || !targetCamera->IsActiveAndEnabled()) return;
    // A figure answers only while the hub is the top screen, and a press on whatever of the interface stands over
    // the scene (a button, a pop-up's dimmer, a panel's backdrop) is the interface's alone.
    if (!IsHubOnTop() || GraphicRaycaster::TopmostAt(Input::MousePosition())) return;
    RaycastHit hit;
    if (!Physics::Raycast(targetCamera->ScreenPointToRay(Input::MousePosition()), hit)) return;
    const Ref<Transform> struck = hit.GetTransform();
    // The ray may strike a part below the figure's own object, so the role is looked for up
    // through the parents.
    const Ref<MainSceneRole> role = struck ? struck->GetObject().GetComponentInParent<MainSceneRole>() : nullptr;
    if (!role) return;
    Log::Info("MouseDown:{}", kClickNames[static_cast<int>(role->clickType)]);
    pressed_ = role;
    pressedAt_ = Input::MousePosition();
}

// A figure counts as clicked when the press ends where it began; a drag only slides the camera.
void MainPanelSceneController::ReleaseFigure() {
    // The pressed figure is forgotten before the click is reported, so each press can give at most
    // one click.
    const Ref<MainSceneRole> role = pressed_;
    pressed_ = nullptr;
    if (role && (Input::MousePosition() - pressedAt_).Magnitude() <= kTapSlop) {
        ClickRole(Ref<SceneObject>(&role->GetObject()), role->clickType);
    }
}

void MainPanelSceneController::OnLateUpdate() {
    if (Input::GetMouseButtonDown()) {
        lastMousePos = {};
        // A drag over a pop-up or another screen, such as a list's scroll, leaves the hidden scene where it is.
        slides_ = IsHubOnTop();
        PressFigure();
    }
    // slides_ was settled at the press and holds for the whole drag, even if the top screen
    // changes meanwhile.
    if (Input::GetMouseButton() && targetCamera && slides_) {
        const Vector2 pointer = Input::MousePosition();
        // A zero vector stands for no earlier pointer position. The first held frame therefore
        // only records the pointer; otherwise the camera would jump by the pointer's full x.
        if (lastMousePos == Vector3{}) {
            lastMousePos = {pointer.x, pointer.y, 0};
            return;
        }
        Transform& camera = targetCamera->GetTransform();
        Vector3 place = camera.LocalPosition();
        // Moving the pointer left from 500 to 480 adds 20 to z, and the clamp keeps the camera
        // between kMinZ and kMaxZ.
        place.z = std::clamp(place.z + (lastMousePos.x - pointer.x), kMinZ, kMaxZ);
        camera.SetLocalPosition(place);
        lastMousePos = {pointer.x, pointer.y, 0};
    }
    if (Input::GetMouseButtonUp()) {
        lastMousePos = {};
        ReleaseFigure();
    }
}

REFLECT(MainPanelSceneController, Component) {}

}  // namespace helvon::DrovicGame
