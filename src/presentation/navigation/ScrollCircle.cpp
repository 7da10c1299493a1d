/*
 * Turns the knob's offset into walking targets for the main role. ReSetContentPos limits the knob
 * and stores its turned direction in mCirCleValue, which OnUpdate reads each frame between
 * OnBeginDrag and OnEndDrag. The role is looked up at the start of a drag and again whenever the
 * stored Ref is empty, so a role that is replaced during a drag is picked up.
 */
#include "presentation/navigation/ScrollCircle.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "presentation/navigation/NavBehaviour.h"

namespace helvon {
namespace {

constexpr float kTurn = 0.70710677F;  // Half the square root of two: the knob's direction turned by 45 degrees.

Ref<ScrollCircle>& Instance() {
    static Ref<ScrollCircle> instance;
    return instance;
}

}  // namespace

float ScrollCircle::UPLOAD_INTERVAL = 0.1F;

Ref<ScrollCircle> ScrollCircle::GetInstance() {
    return Instance();
}

// The knob must be found before SetMoveDis, which takes the radius from its width. The joystick
// created last becomes the shared instance, and it starts hidden.
void ScrollCircle::OnCreate() {
    knob_ = content ? content : GetTransform().Find("Image");
    if (!content) content = knob_;
    SetMoveDis(Dis);
    Instance() = this;
    GetObject().SetActive(false);
}

void ScrollCircle::SetMoveDis(float times) {
    Dis = times;
    // A knob 100 wide with times 0.5 may travel 50 from the centre; without a knob the radius is
    // 0.
    _mRadius = knob_ ? knob_->GetRect().width * times : 0;
}

Ref<NavBehaviour> ScrollCircle::getMainRole() {
    for (const Ref<NavBehaviour>& role : SceneObject::FindAllOfType<NavBehaviour>()) {
        if (role->IsActiveAndEnabled() && role->isMainRole) return role;
    }
    return nullptr;
}

void ScrollCircle::OnBeginDrag() {
    isDraging = true;
    mainRole = getMainRole();
    if (!mainRole) return;
    mainRole->SetRemoteDraging(true);
    // Starting at half the interval brings the first command early: after 0.05 seconds with the
    // default 0.1.
    uploadFixedCounting = UPLOAD_INTERVAL / 2;
}

void ScrollCircle::ReSetContentPos(Transform& Content) {
    Vector2 at = Content.AnchoredPosition();
    if (at.Magnitude() > _mRadius) {
        // Pulls the knob back onto the circle without changing its direction: with radius 50, (60,
        // 80) becomes (30, 40).
        at = at.Normalized() * _mRadius;
        Content.SetAnchoredPosition(at);
    }
    // Only the direction counts, not how far the knob is pushed. A centred knob gives zero, which
    // avoids normalizing a zero vector.
    const Vector2 n = at.Magnitude() > 0 ? at.Normalized() : Vector2{};
    mCirCleValue = {(n.x + n.y) * kTurn, (n.y - n.x) * kTurn};
}

void ScrollCircle::OnUpdate() {
    if (!isDraging) return;
    uploadFixedCounting += Time::DeltaTime();
    if (!mainRole) mainRole = getMainRole();
    if (!mainRole) return;
    const Vector3 v{mCirCleValue.x * mSensitive, -2, mSensitive * mCirCleValue.y};
    const float len = Vector2{v.x, v.z}.Magnitude();
    // A pushed knob gives a length equal to mSensitive, 8 by default, which passes the threshold
    // of 6; a centred knob gives 0 and stops here. Setting mSensitive below mMoveSensitive would
    // stop all steering.
    if (len < mMoveSensitive) return;
    // Scales the step to fixAdditonDis whatever mSensitive is. For a knob pushed straight up, v is
    // about 5.66 on x and z, len is 8 and f is 0.1625, so the target lies 0.92 back on both axes,
    // 1.3 in all.
    const float f = fixAdditonDis / len;
    const Vector3 target = mainRole->GetTransform().Position() - Vector3{v.x * f, -2, v.z * f};
    mainRole->SendRemoteCommand(target, false);
    // Steering above runs every frame; only the command below waits for the interval.
    if (uploadFixedCounting < UPLOAD_INTERVAL) return;
    uploadFixedCounting = 0;
    const Transform& role = mainRole->GetTransform();
    mainRole->SetCommand(6, role.Position(), target, role.EulerAngles());
}

void ScrollCircle::OnEndDrag() {
    isDraging = false;
    mCirCleValue = {};
    if (!mainRole) mainRole = getMainRole();
    if (!mainRole) return;
    // Sending the role to where it already stands is forced through before the dragging flag is
    // cleared.
    mainRole->SendRemoteCommand(mainRole->GetTransform().Position(), true);
    mainRole->SetRemoteDraging(false);
}

REFLECT(ScrollCircle, ScrollRect) {
    using Self = ScrollCircle;
    type.field("Dis", &Self::Dis, Content | Lua)
        .field("mSensitive", &Self::mSensitive, Content | Lua)
        .field("mMoveSensitive", &Self::mMoveSensitive, Content | Lua)
        .field("fixAdditonDis", &Self::fixAdditonDis, Content | Lua)
        .field("_mRadius", &Self::_mRadius, Lua)
        .field("isDraging", &Self::isDraging, Lua)
        .method("GetInstance", &Self::GetInstance, Lua)
        .method("SetMoveDis", &Self::SetMoveDis, Lua)
        .method("SetRemoteFixAddDis", &Self::SetRemoteFixAddDis, Lua)
        .extension("getMainRole", [](Self&) { return Self::getMainRole(); }, Lua);
}

}  // namespace helvon
