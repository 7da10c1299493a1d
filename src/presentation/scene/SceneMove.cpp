/*
 * Reads the first touch each frame and sorts it into a pan or a tap. OnUpdate latches the touch
 * and the drag, Pan moves the rig and adds up the distance travelled, and on release that distance
 * decides whether Tap runs. Tap casts a ray from the camera and calls the one listener in ls whose
 * name equals the object's key. Place, SetPlace, Candidate, RefusesTap and OnTapped are the points
 * where a derived rig changes this behaviour.
 */
#include "presentation/scene/SceneMove.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/world/physics/Physics.h"
#include "presentation/scene/ChangJingMove.h"
#include "presentation/scene/GameObjectAttr.h"

namespace helvon {
namespace {

// The slope of the rig's view: with an angle set, a vertical pan also moves this much along z.
constexpr float kSlope = 0.6610060414837631F;
// The most movement, summed per axis over the whole touch, that still counts as a tap.
constexpr float kTapDistance = 0.1F;

}  // namespace

void SceneMove::OnCreate() {
    // Without a child named "Camera" mCamera stays empty: panning still works, but taps reach no
    // object.
    if (const Ref<Transform> child = GetTransform().Find("Camera")) mCamera = child->GetObject().GetComponent<Camera>();
}

bool SceneMove::IsButtonDown() {
    const std::optional<Touch> touch = Input::FirstTouch();
    return touch && touch->phase == TouchPhase::Began;
}

bool SceneMove::IsButtonUp() {
    const std::optional<Touch> touch = Input::FirstTouch();
    return touch && touch->phase == TouchPhase::Ended;
}

// Gives 0 without a touch, so callers need no check of their own.
float SceneMove::GetDeltaX() {
    const std::optional<Touch> touch = Input::FirstTouch();
    return touch ? touch->deltaPosition.x : 0;
}

float SceneMove::GetDeltaY() {
    const std::optional<Touch> touch = Input::FirstTouch();
    return touch ? touch->deltaPosition.y : 0;
}

bool SceneMove::IsButtonDrag() {
    return GetDeltaX() != 0 && GetDeltaY() != 0;
}

bool SceneMove::IsClickUI() {
    // The event system also hears colliders, and the clickable objects of the scene are such.
    if (!Input::FirstTouch()) return false;
    const Ref<SceneObject> hit = EventSystem::Raycast(Input::MousePosition());
    return hit && hit->GetComponentInParent<Canvas>();
}

void SceneMove::AddListener(const std::string& name, LuaFunction func, LuaTable table) {
    // Registering a name again replaces its function and table, which keeps names unique in ls.
    // RemoveListener and Tap rely on that when they stop at the first match.
    for (RaycastTarget& target : ls) {
        if (target.targetName != name) continue;
        target.luafunc = std::move(func);
        target.table = std::move(table);
        return;
    }
    ls.push_back({name, std::move(func), std::move(table)});
}

void SceneMove::AddListenerWithAttr(Ref<SceneObject> go, const std::string& param, LuaFunction func, LuaTable table) {
    // Thrown before anything changes, so a failed call leaves no listener behind.
    if (!go) throw Error("AddListenerWithAttr has no object for \"{}\"", param);
    go->GetOrAddComponent<GameObjectAttr>()->SetAttr(param);
    AddListener(param, std::move(func), std::move(table));
}

void SceneMove::RemoveListener(const std::string& name) {
    const auto found = std::find_if(ls.begin(), ls.end(), [&](const RaycastTarget& t) { return t.targetName == name; });
    // Removing a name that was never registered does nothing.
    if (found != ls.end()) ls.erase(found);
}

void SceneMove::SetMax(float newMax) {
    max = newMax;
    const Vector3 at = GetTransform().Position();
    // The number is what Pan compares against; this vector is where the rig is put once it goes
    // past. Its x and z are those at the time of this call.
    mMaxVec = {at.x, newMax, at.z};
}

void SceneMove::SetMin(float newMin) {
    min = newMin;
    const Vector3 at = GetTransform().Position();
    mMinVec = {at.x, newMin, at.z};
}

void SceneMove::MoveToIndex(int index) {
    // An index outside the list is ignored. The chosen value becomes the z coordinate and is not
    // checked against min and max.
    if (index < 0 || static_cast<size_t>(index) >= mPosArr.size()) return;
    const Vector3 at = Place();
    SetPlace({at.x, at.y, mPosArr[index]});
}

Vector3 SceneMove::Place() const {
    return GetTransform().Position();
}

void SceneMove::SetPlace(Vector3 place) {
    GetTransform().SetPosition(place);
}

bool SceneMove::Candidate(float dx, float dy, float f, Vector3& candidate, float& panned) const {
    const Vector3 at = Place();
    // The flags are tested in the order x, y, z and the first one set wins. Since y is on by
    // default, a z pan also needs ChangeToYMove(false).
    if (isChangeXMove) {
        candidate = at + Vector3{-dx * f, 0, 0};
        panned = candidate.x;
    } else if (isChangeYMove) {
        const float s = -dy * f;
        // The angle matters only as zero or not; the slope itself is the constant. With dy 10 and
        // f 1.6, s is -16, and with an angle set z also changes by -16 / 0.661, about -24.2.
        candidate = at + (mangle == 0 ? Vector3{0, s, 0} : Vector3{0, s, s / kSlope});
        panned = candidate.y;
    } else if (isChangeZMove) {
        candidate = at + Vector3{0, 0, -dy * f};
        panned = candidate.z;
    } else {
        return false;  // With no axis chosen, a drag pans nothing.
    }
    return true;
}

void SceneMove::OnUpdate() {
    if (IsButtonDown()) isTouch = true;
    // Once set, the drag flag holds until release, so a finger that pauses goes on panning
    // afterwards.
    if (isTouch && !isDrag) isDrag = IsButtonDrag();
    // Panning comes before the release check, so movement in the last frame still counts towards
    // the distances.
    if (isDrag) Pan();
    if (!IsButtonUp()) return;
    // A drag that stayed within 0.1 on both axes is still a tap: totals of 0.05 and 0.08 pass,
    // while 0.05 and 0.2 do not.
    if (!isDrag || (dragXDistance <= kTapDistance && dragYDistance <= kTapDistance)) Tap();
    // Must follow the tap decision, which reads these totals; the next touch then starts from
    // zero.
    dragXDistance = dragYDistance = 0;
    isDrag = isTouch = false;
}

void SceneMove::Pan() {
    const float dx = GetDeltaX();
    const float dy = GetDeltaY();
    // Absolute values add up the path rather than the net shift: 3 to the right and 3 back make 6,
    // not 0. They are counted before Candidate, so a rig with no axis chosen still tells a drag
    // from a tap.
    dragXDistance += std::abs(dx);
    dragYDistance += std::abs(dy);
    Vector3 candidate;
    float panned = 0;
    // The factor is frame time times speed: 0.02 seconds at speed 80 gives 1.6 units for each unit
    // of finger movement.
    if (!Candidate(dx, dy, Time::DeltaTime() * moveSpeed, candidate, panned)) return;
    SetPlace(panned < min ? mMinVec : panned > max ? mMaxVec : candidate);
}

void SceneMove::Tap() {
    const float now = Time::GameTime();
    // After a tap at 1.0 seconds, one at 1.3 is refused and one at 1.5 is accepted, because a
    // refused tap does not restart the gap. The initial mLastClickTime of minus one gap lets a tap
    // at time 0 through.
    if (now - mLastClickTime < kClickGap || RefusesTap()) return;
    // The gap starts here even if the ray then hits nothing or no listener matches.
    mLastClickTime = now;
    if (!mCamera) return;
    RaycastHit hit;
    if (!Physics::Raycast(mCamera->ScreenPointToRay(Input::MousePosition()), hit, kRayLength, kClickableMask)) return;
    // Held as a Ref so that the check after OnTapped can see whether the object was destroyed.
    const Ref<SceneObject> object = &hit.collider->GetObject();
    OnTapped(*object);
    if (!object) return;  // The guide may have taken it away.
    const Ref<GameObjectAttr> attr = object->GetComponent<GameObjectAttr>();
    // An attached GameObjectAttr replaces the name even when its text is empty, so a listener
    // under the object's name is then not found.
    const std::string key = attr ? attr->GetAttr() : object->Name();
    for (const RaycastTarget& target : ls) {
        if (target.targetName != key) continue;
        const RaycastTarget called = target;  // The listener may change the list.
        called.luafunc.Call(object, called.table);
        return;
    }
}

// The body lives in this source file, so each rig type that calls it needs an explicit
// instantiation below.
template <class Rig>
void DescribeRig(TypeBuilder<Rig>& type) {
    using Self = SceneMove;
    type.field("moveSpeed", &Self::moveSpeed, Content | Lua)
        .field("max", &Self::max, Content | Lua)
        .field("min", &Self::min, Content | Lua)
        .field("mPosArr", &Self::mPosArr, Content | Lua)
        .method("AddListener", &Self::AddListener, Lua)
        .method("AddListenerWithAttr", &Self::AddListenerWithAttr, Lua)
        .method("RemoveListener", &Self::RemoveListener, Lua)
        .method("SetSpeed", &Self::SetSpeed, Lua)
        .method("SetPosArr", &Self::SetPosArr, Lua)
        .method("SetMax", &Self::SetMax, Lua)
        .method("SetMin", &Self::SetMin, Lua)
        .method("MoveToIndex", &Self::MoveToIndex, Lua)
        // The touch queries read the first touch alone, but a game asks them of its rig.
        .extension(
            "IsButtonDown", [](Rig&) { return Self::IsButtonDown(); }, Lua)
        .extension(
            "IsButtonUp", [](Rig&) { return Self::IsButtonUp(); }, Lua)
        .extension(
            "GetDeltaX", [](Rig&) { return Self::GetDeltaX(); }, Lua)
        .extension(
            "GetDeltaY", [](Rig&) { return Self::GetDeltaY(); }, Lua)
        .extension(
            "IsButtonDrag", [](Rig&) { return Self::IsButtonDrag(); }, Lua)
        .extension("IsClickUI", [](Rig&) { return Self::IsClickUI(); }, Lua);
}

template void DescribeRig(TypeBuilder<SceneMove>& type);
// ChangJingMove.cpp sees only the declaration and links against this instantiation.
template void DescribeRig(TypeBuilder<ChangJingMove>& type);

REFLECT(SceneMove, Component) {
    using Self = SceneMove;
    // Adds the shared members first, then the axis flags and the angle, which belong to this rig
    // alone.
    DescribeRig(type);
    type.field("isChangeXMove", &Self::isChangeXMove, Content)
        .field("isChangeYMove", &Self::isChangeYMove, Content)
        .field("isChangeZMove", &Self::isChangeZMove, Content)
        .field("mangle", &Self::mangle, Content)
        .method("ChangeToXMove", &Self::ChangeToXMove, Lua)
        .method("ChangeToYMove", &Self::ChangeToYMove, Lua)
        .method("ChangeToZMove", &Self::ChangeToZMove, Lua)
        .method("SetMoveAngle", &Self::SetMoveAngle, Lua);
}

}  // namespace helvon
