/*
 * Forwards the life cycle and the interface events of a panel object to Lua. Calls to the panel's
 * own module go by the object's name at that moment, so renaming the object redirects later calls.
 * Handlers for single controls come in as functions and are bound to a component of the control;
 * AddClick, AddToggle and AddDragOnValueChangeEvent clear its listeners first, so that binding
 * again replaces the old handler. OnBtnDown and OnBtnUp go through BindPointer, which also keeps
 * functions in buttons by object name. The REFLECT block at the end gives Lua its names for all
 * this.
 */
#include "resources/panels/LuaBehaviour.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Preferences.h"
#include "resources/ResourceManager.h"
#include "resources/script/GameObjectTool.h"
#include "shell/lua/LuaHelper.h"
#include "shell/util/Util.h"
#include "uitoolkit/buttons/ButtonPressTool.h"
#include "uitoolkit/buttons/GroupScaleAnim.h"
#include "uitoolkit/motion/MoveGameObject.h"
#include "uitoolkit/pointer/EventTriggerListener.h"
#include "uitoolkit/pointer/ZuGuideStep.h"
#include "uitoolkit/text/KeFontColor.h"

namespace helvon {
namespace {

// Reports the step that the marker holds at the time; once the marker has gone, the step that it held last.
std::function<void()> GuideReport(Ref<ZuGuideStep> step) {
    // `last` sits behind a shared_ptr because a lambda's call operator is const, and copies of the
    // returned function then share one number. It is refreshed only when a report runs: bound at
    // step 3 and clicked at step 5, it reports 5, and still 5 if the marker is destroyed after
    // that. `step` must not be null here, so callers test it first.
    return [step, last = std::make_shared<int>(step->stepID)] {
        if (step) *last = step->stepID;
        ZuGuideStep::ReportClick(*last);
    };
}

}  // namespace

void LuaBehaviour::OnCreate() {
    Util::CallMethod(GetObject().Name(), "Awake", {Box(Ref<SceneObject>(&GetObject()))});
    ReleaseBundle(abName);
}

void LuaBehaviour::OnEnable() {
    if (mOnEnableFuncHandle) mOnEnableFuncHandle.Call();
}

void LuaBehaviour::OnDisable() {
    if (mOnDisableFuncHandle) mOnDisableFuncHandle.Call();
}

void LuaBehaviour::OnDestroy() {
    // The handles and the kept button functions go first, so the module's OnDestroy runs without
    // them. It does run before assetObj is destroyed and the bundles are given back, so it still
    // finds both in place.
    mOnEnableFuncHandle = nullptr;
    mOnDisableFuncHandle = nullptr;
    ClearClick();
    const std::string name = GetObject().Name();
    Util::CallMethod(name, "OnDestroy", {Box(Ref<SceneObject>(&GetObject()))});
    if (assetObj) DestroyImmediate(assetObj);
    ReleaseBundle(abName);
    ReleaseBundle(textureABName);
    Log::Info("~{} was destroy!", name);
}

void LuaBehaviour::ReleaseBundle(const std::string& bundle) const {
    // An empty name means that no bundle is held. The manager can be absent as well, and then
    // nothing is given back.
    if (bundle.empty()) return;
    if (const Ref<ResourceManager> resources = GetResManager()) resources->UnloadAssetBundle(bundle, false);
}

void LuaBehaviour::LogMissing(const SceneObject& go, std::string_view component) const {
    // The text says that the named object in this panel's prefab lacks the component. Callers
    // write `return LogMissing(...)` to log and leave in one statement, which works because both
    // functions return void.
    Log::Error("{}的预设的{}对象并没有{}组件", GetObject().Name(), go.Name(), component);
}

void LuaBehaviour::AddOnEnableHandle(LuaFunction luafunc) {
    // A null function is ignored, so passing nil does not clear a handler. A later function
    // replaces the earlier one, and OnDestroy clears it.
    if (luafunc) mOnEnableFuncHandle = std::move(luafunc);
}

void LuaBehaviour::AddOnDisableHandle(LuaFunction luafunc) {
    if (luafunc) mOnDisableFuncHandle = std::move(luafunc);
}

void LuaBehaviour::AddClick(Ref<SceneObject> go, LuaFunction luafunc, LuaTable table, bool flag) {
    if (!go || !luafunc) return;
    const Ref<Button> button = go->GetComponent<Button>();
    if (!button) return LogMissing(*go, "Button");
    // The clearing has to come before the guide listener is added, or it would remove that too. It
    // also takes away click listeners that other code put on the button at run time.
    button->onClick.RemoveAllListeners();
    if (const Ref<ZuGuideStep> step = go->GetComponent<ZuGuideStep>()) {
        button->onClick.AddListener(this, [this, report = GuideReport(step)] {
            // The gap holds back only the guide report, and it is shared by the buttons of the
            // panel that AddClick bound: after a report at 5.0, a click at 5.05 on another button
            // goes unreported, while one at 5.2 is reported. The start value of -1 lets a click at
            // time 0 through, since 0 - (-1) is more than 0.1.
            if (Time::GameTime() - mLastNewBieClickTime < mClickGap) return;
            report();
            mLastNewBieClickTime = Time::GameTime();
        });
    }
    const Ref<GroupScaleAnim> scale = go->GetOrAddComponent<GroupScaleAnim>();
    // The component may have been there already and been disabled, so it is switched on
    // explicitly. The function is handed to it and not kept in buttons, so RemoveClick and
    // ClearClick do not reach it.
    scale->SetEnabled(true);
    scale->AddClick(go, flag, std::move(luafunc), std::move(table));
}

void LuaBehaviour::BindPointer(Ref<SceneObject> go, LuaFunction luafunc, bool isDown) {
    if (!go || !luafunc) return;
    // try_emplace keeps the first function under a name. If OnBtnDown and then OnBtnUp are called
    // for one object, both functions are bound below, but buttons holds the one for down.
    buttons.try_emplace(go->Name(), luafunc);
    if (!go->GetComponent<Button>()) return LogMissing(*go, "Button");
    const Ref<EventTriggerListener> listener = EventTriggerListener::Get(*go);
    // Lua receives the object that the listener passes on. The same callable serves both
    // directions, and isDown picks the slot that it is assigned to, so down and up can be bound
    // side by side.
    auto call = [luafunc](Ref<SceneObject> object) { luafunc.Call(object); };
    (isDown ? listener->onDown : listener->onUp) = std::move(call);
}

void LuaBehaviour::OnBtnDown(Ref<SceneObject> go, LuaFunction luafunc) {
    BindPointer(go, std::move(luafunc), true);
}

void LuaBehaviour::OnBtnUp(Ref<SceneObject> go, LuaFunction luafunc) {
    BindPointer(go, std::move(luafunc), false);
}

void LuaBehaviour::RemoveClick(Ref<SceneObject> go) {
    if (!go) return;
    // The lookup uses the name that the object has now. If it was renamed since the binding, its
    // entry is not found under the new name and stays until ClearClick.
    const auto found = buttons.find(go->Name());
    if (found == buttons.end()) return;
    found->second.Dispose();
    buttons.erase(found);
}

void LuaBehaviour::ClearClick() {
    // This covers what BindPointer kept. Functions bound by AddClick, AddToggle, AddPressClick or
    // the scroll binding are not in this map.
    for (auto& [name, function] : buttons) function.Dispose();
    buttons.clear();
}

void LuaBehaviour::AddToggle(Ref<SceneObject> go, LuaFunction luafunc, LuaTable table) {
    if (!go || !luafunc) return;
    const Ref<Toggle> toggle = go->GetComponent<Toggle>();
    if (!toggle) return LogMissing(*go, "Toggle");
    toggle->onValueChanged.RemoveAllListeners();
    if (const Ref<ZuGuideStep> step = go->GetComponent<ZuGuideStep>()) {
        // The new state is ignored, so switching off is reported as well as switching on, and
        // mClickGap plays no part here.
        toggle->onValueChanged.AddListener(this, [report = GuideReport(step)](bool) { report(); });
    }
    toggle->onValueChanged.AddListener(this, [go, luafunc, table](bool isOn) { luafunc.Call(go, isOn, table); });
}

void LuaBehaviour::ClearToggleClick(Ref<SceneObject> go) {
    if (!go) return;
    const Ref<Toggle> toggle = go->GetComponent<Toggle>();
    if (!toggle) return LogMissing(*go, "Toggle");
    // The guide report that AddToggle added goes along with the Lua handler.
    toggle->onValueChanged.RemoveAllListeners();
}

void LuaBehaviour::AddDragOnValueChangeEvent(Ref<SceneObject> go, LuaFunction luafunc, LuaTable table) {
    if (!go || !luafunc) return;
    const Ref<ScrollRect> scroll = go->GetComponent<ScrollRect>();
    if (!scroll) return LogMissing(*go, "ScrollRect");
    scroll->onValueChanged.RemoveAllListeners();
    // The scroll position is not passed on, so a handler that needs it has to read it from the
    // object.
    scroll->onValueChanged.AddListener(this, [go, luafunc, table](Vector2) { luafunc.Call(go, table); });
}

void LuaBehaviour::AddPressClick(Ref<SceneObject> go, LuaFunction luafunc1, LuaFunction luafunc2, LuaFunction luafunc3,
                                 LuaTable table) {
    // All three functions are required. If one is missing, nothing is bound and no ButtonPressTool
    // is added.
    if (!go || !luafunc1 || !luafunc2 || !luafunc3) return;
    const Ref<ButtonPressTool> press = go->GetOrAddComponent<ButtonPressTool>();
    if (const Ref<ZuGuideStep> step = press->GetObject().GetComponent<ZuGuideStep>()) {
        press->AddNewbieGuideClick(GuideReport(step));
    }
    press->AddPressClick(go, std::move(luafunc1), std::move(luafunc2), std::move(luafunc3), std::move(table));
}

void LuaBehaviour::SetText(Ref<SceneObject> go, const std::string& s) {
    if (!go) return;
    const Ref<Text> text = go->GetComponent<Text>();
    if (!text) return LogMissing(*go, "Text");
    text->SetText(s);
}

void LuaBehaviour::SetTextColor(Ref<SceneObject> go, int s) {
    if (!go) return;
    const Ref<KeFontColor> style = go->GetComponent<KeFontColor>();
    if (!style) return LogMissing(*go, "KeFontColor");
    // The number is a style type for KeFontColor, not a colour value. An object without that
    // component is logged and left as it is.
    style->SetTypeOnLua(s);
}

void LuaBehaviour::SetImageArray(const std::vector<Ref<SceneObject>>& gos, const std::vector<std::string>& abNames,
                                 const std::vector<std::string>& sTextureName) {
    // The lengths are checked before the first picture is set, so a mismatch changes nothing.
    // Longer arrays pass: with 3 objects and 4 bundles the fourth bundle is ignored, while 3
    // objects with 2 pictures throw.
    if (abNames.size() < gos.size() || sTextureName.size() < gos.size()) {
        throw Error("{}: SetImageArray has {} objects but {} bundles and {} pictures", GetObject().Name(), gos.size(),
                    abNames.size(), sTextureName.size());
    }
    for (size_t i = 0; i < gos.size(); ++i) GameObjectTool::SetImage(gos[i], abNames[i], sTextureName[i]);
}

void LuaBehaviour::Save(const std::string& key, const std::string& value) {
    // The key is used as given, without the panel's name, so panels that use the same key share
    // one value.
    Preferences::SetString(key, value);
}

std::string LuaBehaviour::Load(const std::string& key, const std::string& defaultValue) {
    // The default stands in only for a key that is absent; a value that was saved as an empty
    // string comes back empty.
    return Preferences::HasKey(key) ? Preferences::GetString(key) : defaultValue;
}

Ref<Component> LuaBehaviour::AddComp(Ref<SceneObject> go, const std::string& compName) {
    if (!go || compName != "BoxCollider") return nullptr;
    const Type* collider = LuaHelper::GetType(compName);
    // Null comes back here too when LuaHelper does not find the type, so callers have to test the
    // result even for the accepted name.
    return collider ? go->AddComponent(*collider) : nullptr;
}

void LuaBehaviour::MoveGameObject(Ref<SceneObject> obj, Vector3 start, Vector3 end, float time) {
    // Inside this class the plain name means this method, so the component type needs its
    // qualifier. A second move of the same object reuses the component that the first one added.
    if (obj) obj->GetOrAddComponent<helvon::MoveGameObject>()->StartMove(start, end, time);
}

void LuaBehaviour::StopMoveGameObject(Ref<SceneObject> obj) {
    if (!obj) return;
    if (const auto mover = obj->GetComponent<helvon::MoveGameObject>()) mover->Stop();
}

void LuaBehaviour::OnClick() const {
    Util::CallMethod(GetObject().Name(), "OnClick");
}

void LuaBehaviour::OnClickEvent(Ref<SceneObject> go) const {
    // This calls the same Lua function as OnClick above, only with the clicked object as argument,
    // so one module function may be called with or without it.
    Util::CallMethod(GetObject().Name(), "OnClick", {Box(go)});
}

REFLECT(LuaBehaviour, View) {
    using Self = LuaBehaviour;
    using Object = Ref<SceneObject>;
    type.exported("Helvon")
        .field("abName", &Self::abName, Lua)
        .field("textureABName", &Self::textureABName, Lua)
        .field("assetObj", &Self::assetObj, Lua)
        .method("AddOnEnableHandle", &Self::AddOnEnableHandle, Lua)
        .method("AddOnDisableHandle", &Self::AddOnDisableHandle, Lua);

    // The two lambdas give Lua two forms of the call: object, function, flag, or the same with a
    // table before the flag. The short form passes a null table on.
    const auto withoutTable = [](Self& self, Object go, LuaFunction luafunc, bool flag) {
        self.AddClick(go, std::move(luafunc), nullptr, flag);
    };
    const auto withTable = [](Self& self, Object go, LuaFunction luafunc, LuaTable table, bool flag) {
        self.AddClick(go, std::move(luafunc), std::move(table), flag);
    };
    // Both names get both forms, so AddClick_Old behaves just as AddClick does.
    for (const char* name : {"AddClick", "AddClick_Old"}) {
        type.extension(name, withoutTable, Lua).extension(name, withTable, Lua);
    }
    // The three Remove names share one method, so RemoveBtnDown also drops the entry when OnBtnUp
    // made it.
    type.method("OnBtnDown", &Self::OnBtnDown, Lua)
        .method("OnBtnUp", &Self::OnBtnUp, Lua)
        .method("RemoveBtnDown", &Self::RemoveClick, Lua)
        .method("RemoveBtnUp", &Self::RemoveClick, Lua)
        .method("RemoveClick", &Self::RemoveClick, Lua)
        .method("ClearClick", &Self::ClearClick, Lua)
        .method("AddToggle", &Self::AddToggle, Lua)
        .method("ClearToggleClick", &Self::ClearToggleClick, Lua)
        .method("AddDragOnValueChangeEvent", &Self::AddDragOnValueChangeEvent, Lua)
        .method("AddPressClick", &Self::AddPressClick, Lua)
        .method("SetText", &Self::SetText, Lua)
        .method("SetTextColor", &Self::SetTextColor, Lua)
        .extension(
            "SetImage",
            [](Self&, Object go, const std::string& ab, const std::string& name) {
                // The panel itself is not used: a bundle named here is not recorded in
                // textureABName, so OnDestroy does not give it back on account of this call.
                GameObjectTool::SetImage(go, ab, name);
            },
            Lua)
        .extension(
            "SetImageNativeSize",
            [](Self&, Object go, const std::string& ab, const std::string& name) {
                GameObjectTool::SetImageNativeSize(go, ab, name);
            },
            Lua)
        .extension(
            "SetWWWImage", [](Self&, Object go, const std::string& url) { GameObjectTool::SetWWWImage(go, url); }, Lua)
        .method("SetImageArray", &Self::SetImageArray, Lua)
        .extension(
            "Save", [](Self&, const std::string& key, const std::string& value) { Self::Save(key, value); }, Lua)
        .extension(
            "Load",
            [](Self&, const std::string& key, const std::string& fallback) { return Self::Load(key, fallback); }, Lua)
        .extension(
            "AddComp", [](Self&, Object go, const std::string& name) { return Self::AddComp(go, name); }, Lua)
        .extension(
            "IsDestroy", [](Self&, const Value& handle) { return GameObjectTool::IsDestroyedHandle(handle); }, Lua)
        .extension(
            "MoveGameObject",
            [](Self&, Object obj, Vector3 start, Vector3 end, float time) {
                Self::MoveGameObject(obj, start, end, time);
            },
            Lua)
        .extension(
            "StopMoveGameObject", [](Self&, Object obj) { Self::StopMoveGameObject(obj); }, Lua)
        .method("OnClick", &Self::OnClick, Content | Lua)
        .method("OnClickEvent", &Self::OnClickEvent, Content | Lua);
}

}  // namespace helvon
