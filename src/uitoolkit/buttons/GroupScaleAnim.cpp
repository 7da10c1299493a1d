/*
 * Animates the scale of a main object and its group on press and release, and passes clicks to
 * Lua. AddClick binds the main object, records its scale at rest and builds the hit area; OnStart
 * does so by itself if nothing was bound before. Pointer down runs Shrink and pointer up runs
 * Spring, both through OnScaleTo, which works with factors of the recorded scales. One sequence is
 * stopped before the next starts, since both write the same transforms.
 */
#include "uitoolkit/buttons/GroupScaleAnim.h"

#include "engine/math/Scalars.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/ScreenPoints.h"
#include "uitoolkit/buttons/ButtonSoundPlay.h"
#include "uitoolkit/pointer/HitAreas.h"

namespace helvon {
namespace {

// Divides component by component, so b must have no zero component.
Vector3 Divide(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

}  // namespace

void GroupScaleAnim::OnCreate() {
    if (const Ref<SceneObject> camera = SceneObject::Find("Canvas/GuiCamera"))
        _uiCamera = camera->GetComponent<Camera>();
}

void GroupScaleAnim::OnStart() {
    // A main object bound earlier by AddClick is kept. Otherwise mainGo is used, or this
    // component's own object if mainGo is empty.
    if (!_mainGo) AddClick(mainGo ? mainGo : Ref<SceneObject>(&GetObject()), _isScaleEnable, _luaFunction, _luaTable);
    for (const Ref<SceneObject>& member : groupGo) Add(member);
}

bool GroupScaleAnim::AddClick(Ref<SceneObject> go, bool isScaleEnable, LuaFunction luafunc, LuaTable table) {
    if (!go) return false;
    // Binding the same object again only replaces the callback and the switch; the recorded scale
    // and the hit area stay, so a call in the middle of an animation does not take a squashed size
    // as the size at rest.
    if (!_mainGo || _mainGo->GetObject().Id() != go->Id()) {
        _mainGo = &go->GetTransform();
        _mainData = {_mainGo->LocalScale(), _mainGo->Position()};
        const Ref<SceneObject> hit = SceneObject::Create("Raycast", _mainGo);
        Transform& area = hit->GetTransform();
        // Anchors at both corners with zero offsets stretch the hit area over the whole rectangle
        // of the main object.
        area.SetAnchorMin({0, 0});
        area.SetAnchorMax({1, 1});
        area.SetOffsetMin({0, 0});
        area.SetOffsetMax({0, 0});
        area.SetLocalPosition({});
        area.SetLocalScale(Vector3::One());
        hit->AddComponent<Raycast4Response>();
        _uiRaycast = &area;
    }
    _luaFunction = std::move(luafunc);
    _luaTable = std::move(table);
    _isScaleEnable = isScaleEnable;
    // A sound component that is already there keeps its own sound.
    if (!GetObject().GetComponent<ButtonSoundPlay>()) {
        GetObject().AddComponent<ButtonSoundPlay>()->SetType(SoundName::ButtonIcon);
    }
    return true;
}

void GroupScaleAnim::AddListener(LuaFunction luafunc, LuaTable table) {
    _luaFunction = std::move(luafunc);
    _luaTable = std::move(table);
}

void GroupScaleAnim::Add(Ref<SceneObject> go) {
    if (!go) return;
    Transform& place = go->GetTransform();
    // Both maps get and lose their keys together, in Add and Remove, which is what lets the
    // animation use at() without a check. Adding a member again records its current scale as its
    // new scale at rest.
    _goGroup[go->Id().Key()] = &place;
    _goGroupScale[go->Id().Key()] = {place.LocalScale(), place.Position()};
}

void GroupScaleAnim::Remove(Ref<SceneObject> go) {
    if (!go) return;
    _goGroup.erase(go->Id().Key());
    _goGroupScale.erase(go->Id().Key());
}

void GroupScaleAnim::SetTime(float toMin, float toMax, float toRevert) {
    _minScaleTime = toMin;
    _maxScaleTime = toMax;
    _revertTime = toRevert;
}

void GroupScaleAnim::SetScale(float min, float max) {
    _minScale = min;
    _maxScale = max;
}

// Needs _mainGo to be set. For an object bound at scale 1 and now at 0.9, the hit area gets 1 /
// 0.9, about 1.11, and the product of the two stays 1.
void GroupScaleAnim::SetMainScale(Vector3 scale) const {
    _mainGo->SetLocalScale(scale);
    // The hit area keeps the size that the object had when it was bound.
    if (_uiRaycast) _uiRaycast->SetLocalScale(Divide(_mainData.LocalScale, scale));
}

Task GroupScaleAnim::OnScaleTo(float target, float maxTime) {
    if (!_mainGo) co_return;
    // Each frame moves on from the current scale, not from the one at the start, so the motion is
    // not linear. From 1 to 0.9 in 0.1 seconds with frames of 0.025, the scale goes 1, 0.975,
    // 0.9375, about 0.909. A maxTime of zero skips the loop and so the division.
    for (float curTime = 0; curTime < maxTime; curTime += Time::DeltaTime()) {
        const float t = curTime / maxTime;
        SetMainScale(LerpUnclamped(_mainGo->LocalScale(), _mainData.LocalScale * target, t));
        for (const auto& [id, member] : _goGroup) {
            // Children of the main object follow it.
            if (!member || member->Parent() == _mainGo) continue;
            member->SetLocalScale(LerpUnclamped(member->LocalScale(), _goGroupScale.at(id).LocalScale * target, t));
        }
        co_await NextFrame();
    }
    // The loop ends before t reaches 1, so the exact target is set here.
    SetMainScale(_mainData.LocalScale * target);
    for (const auto& [id, member] : _goGroup) {
        if (member) member->SetLocalScale(_goGroupScale.at(id).LocalScale * target);
    }
}

Task GroupScaleAnim::Shrink() {
    co_await OnScaleTo(_minScale, _minScaleTime);
    _minCoroutine = {};
}

Task GroupScaleAnim::Spring() {
    co_await OnScaleTo(_maxScale, _maxScaleTime);
    co_await OnScaleTo(1, _revertTime);
    _maxCoroutine = {};
}

void GroupScaleAnim::StopSequences() {
    _minCoroutine.Stop();
    _maxCoroutine.Stop();
}

void GroupScaleAnim::OnPointerDown(const PointerEvent&) {
    if (!_isScaleEnable) return;
    // A sequence still running would write the same scales in each frame. The new one starts from
    // wherever the old one stopped, so a quick tap does not make the object jump.
    StopSequences();
    _minCoroutine = StartTask(Shrink());
}

void GroupScaleAnim::OnPointerUp(const PointerEvent&) {
    if (!_isScaleEnable) return;
    StopSequences();
    _maxCoroutine = StartTask(Spring());
}

void GroupScaleAnim::OnPointerClick(const PointerEvent& event) {
    // A pointer that was dragged does not count as a click.
    if (event.dragging || !_uiRaycast || !_luaFunction || !_mainGo) return;
    // The hit area is tested at the size it was bound with, so a click near the edge still counts
    // while the object is squashed.
    const bool inside = _uiCamera ? RectContainsScreenPoint(*_uiRaycast, event.position, _uiCamera)
                                  : RectContainsScreenPoint(*_uiRaycast, event.position);
    if (!inside) return;
    const Ref<SceneObject> main = &_mainGo->GetObject();
    if (_luaTable) {
        _luaFunction.Call(main, _luaTable);
    } else {
        _luaFunction.Call(main);
    }
}

// Runs on enabling and disabling, so a press cut short does not leave objects at a scale between.
// It needs no main object to restore the group.
void GroupScaleAnim::Revert() const {
    if (_mainGo) SetMainScale(_mainData.LocalScale);
    for (const auto& [id, member] : _goGroup) {
        if (member) member->SetLocalScale(_goGroupScale.at(id).LocalScale);
    }
}

REFLECT(GroupScaleAnim, Component) {
    using Self = GroupScaleAnim;
    // The scale and time settings are open to content only; Lua changes them through SetTime and
    // SetScale.
    type.field("mainGo", &Self::mainGo, Content | Lua)
        .field("groupGo", &Self::groupGo, Content | Lua)
        .field("_uiCamera", &Self::_uiCamera, Lua)
        .field("_uiRaycast", &Self::_uiRaycast, Lua)
        .field("_minScale", &Self::_minScale, Content)
        .field("_minScaleTime", &Self::_minScaleTime, Content)
        .field("_maxScale", &Self::_maxScale, Content)
        .field("_maxScaleTime", &Self::_maxScaleTime, Content)
        .field("_revertTime", &Self::_revertTime, Content)
        .field("_isScaleEnable", &Self::_isScaleEnable, Content)
        .method("AddClick", &Self::AddClick, Lua)
        .method("AddListener", &Self::AddListener, Lua)
        .method("Add", &Self::Add, Lua)
        .method("Remove", &Self::Remove, Lua)
        .method("SetTime", &Self::SetTime, Lua)
        .method("SetScale", &Self::SetScale, Lua)
        .extension(
            "OnPointerDown", [](Self& self, const PointerEvent& event) { self.OnPointerDown(event); }, Lua)
        .defaults(PointerEvent{})
        .extension(
            "OnPointerUp", [](Self& self, const PointerEvent& event) { self.OnPointerUp(event); }, Lua)
        .defaults(PointerEvent{})
        .method("OnPointerClick", &Self::OnPointerClick, Lua);
}

}  // namespace helvon
