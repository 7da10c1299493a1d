/*
 * A transform stores its placement relative to its parent and derives two things from it. The
 * rectangle is worked out at once and passed down by UpdateRect, because children's anchors depend
 * on it. The world matrix is only marked stale by Moved and rebuilt when LocalToWorld is next
 * read. Setters therefore have to end in Moved or UpdateRect when a value changes, and the
 * hierarchy is relinked through Link and Unlink.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace helvon {
namespace {

// No local scale can make up for a parent's zero, so the value is kept instead of becoming
// infinite: 6 over 2 gives 3, 6 over 0 stays 6.
float DivideOrKeep(float value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

}  // namespace

Transform& Transform::Root() {
    return parent_ ? parent_->Root() : *this;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform* const target = parent.Get();
    if (!IsAlive() || GetObject().isDying_) throw Error("{} cannot get another parent: it is being destroyed", Path());
    // IsChildOf is also true of the object itself, so this rules out every cycle. In a cycle the
    // upward recursion of Root, Rotation and LossyScale would not end.
    if (target && target->IsChildOf(*this)) throw Error("{} cannot go below itself", Path());
    // Setting the same parent again keeps the place among the siblings, which Link would move to
    // the end.
    if (target == parent_) return;

    const Vector3 position = keep == Keep::World ? Position() : LocalPosition();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const Vector2 size = rect_.Size();
    // Only a top object has scene_ set, so the scene is asked of the root, and before Link cuts
    // the old connection.
    Link(target, Root().scene_);
    // With Keep::Local nothing more is set: the stored values stay, and the rectangle follows the
    // new parent. Keep::World solves for new ones. A world scale of 6 below a parent of 2 becomes
    // a local 3. A width of 80 stretched over a parent 300 wide needs a size delta of -220.
    if (keep == Keep::World) {
        const Vector3 above = target ? target->LossyScale() : Vector3::One();
        SetLocalScale({DivideOrKeep(scale.x, above.x), DivideOrKeep(scale.y, above.y), DivideOrKeep(scale.z, above.z)});
        SetRotation(rotation);
        SetSize(size);
        SetPosition(position);
    }
    // Link leaves the object's activity alone, so it is refreshed here, once the links and the
    // placement are final.
    GetObject().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}: it has {}", Path(), index, ChildCount());
    return *children_[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Ref<SceneObject> child = FindChild(path);
    return child ? &child->GetTransform() : nullptr;
}

std::vector<Transform*>& Transform::Siblings() const {
    // A linked object has either parent_ or scene_ set, never both. With neither it is in no list.
    // The result is the list itself, so callers edit the hierarchy through it.
    if (!parent_ && !scene_) throw Error("{} has been destroyed", Name());
    return parent_ ? parent_->children_ : scene_->roots_;
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    // Erased first, so the index counts among the others and is also the final one. Moving A in A,
    // B, C to 2 leaves B, C and inserts at the end: B, C, A. A larger index is clamped to that
    // same 2.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
}

void Transform::Link(Transform* parent, Scene* scene) {
    // Must come before the new values are stored, because Siblings finds the old list through the
    // old parent_ or scene_.
    Unlink();
    parent_ = parent;
    scene_ = parent ? nullptr : scene;
    Siblings().push_back(this);
    UpdateRect();
}

void Transform::Unlink() {
    // An object that is not linked yet has no list, and Siblings would throw.
    if (parent_ || scene_) std::erase(Siblings(), this);
    parent_ = nullptr;
    scene_ = nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    // The stored position counts from the anchor point. With that point at (50, 25), a local
    // position of (60, 25) is stored as (10, 0).
    SetAnchoredPosition3D(position - Vector3::From(AnchorPoint()));
}

void Transform::SetAnchoredPosition3D(Vector3 position) {
    if (position == AnchoredPosition3D()) return;
    anchoredPosition_ = position.XY();
    localZ_ = position.z;
    Moved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // The exchange stores the new value and returns the old one, so an unchanged value leaves the
    // matrices below valid.
    if (std::exchange(localRotation_, rotation) != rotation) Moved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale) Moved();
}

void Transform::ResetLocal() {
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(Vector3::One());
}

void Transform::SetPosition(Vector3 position) {
    // Below a parent of scale zero every place is the same one, so the local position may as well stay.
    if (position == Position()) return;
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_.Normalized();
}

void Transform::SetRotation(Quaternion rotation) {
    // Solves world = parent * local for the local rotation. The inverse has to stand on the left,
    // as quaternion products depend on their order.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    // Multiplies axis by axis and ignores rotations. A child of scale one turned 90 degrees about
    // z below a parent of (2, 1, 1) reports (2, 1, 1), though it is its own y axis that is
    // stretched.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::LookAt(Vector3 point) {
    const Vector3 direction = (point - Position()).Normalized();
    // A zero direction gives nothing to look along, so the rotation is then kept.
    if (direction != Vector3{}) SetForward(direction);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point, then the object itself by the same turn. Half a turn about
    // y around (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

const Matrix4& Transform::LocalToWorld() const {
    if (isStale_) {
        localToWorld_ = Matrix4::Placement(LocalPosition(), localRotation_, localScale_);
        // Reading the parent's matrix also refreshes the parent, so an object that is not stale
        // has no stale ancestor. Moved relies on that.
        if (parent_) localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        isStale_ = false;
    }
    return localToWorld_;
}

void Transform::Moved() {
    // Everything below a stale object is stale already, so repeated moves between two reads walk
    // the children once.
    if (std::exchange(isStale_, true)) return;
    for (Transform* child : children_) child->Moved();
}

Vector2 Transform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the place between the anchors. With anchors at 0.2 and 0.6 and a pivot of
    // 0.5 the fraction is 0.4; in a parent from -50 to 50 that is -10.
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void Transform::ChangeLayout(Vector2& setting, Vector2 value) {
    if (std::exchange(setting, value) != value) UpdateRect();
}

void Transform::SetOffsets(Vector2 min, Vector2 max) {
    // The size delta goes first, because the next line reads it. Offsets of 10 and -10 give a
    // delta of -20 and, with a pivot of 0.5, an anchored position of 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void Transform::UpdateRect() {
    // Needed even if the rectangle turns out the same, since the anchor point may have shifted.
    Moved();
    // Anchors at 0.25 and 0.75 in a parent 200 wide, with a delta of 20, give a width of 120; a
    // pivot of 0.5 then puts the left edge at -60.
    const Vector2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // Children's layout depends on this object only through rect_, so an equal rectangle ends the
    // descent.
    if (std::exchange(rect_, rect) == rect) return;
    for (Transform* child : children_) child->UpdateRect();
}

std::array<Vector3, 4> Transform::WorldCorners() const {
    const Vector2 min = rect_.Min();
    const Vector2 max = rect_.Max();
    return {TransformPoint({min.x, min.y}), TransformPoint({min.x, max.y}), TransformPoint({max.x, max.y}),
            TransformPoint({max.x, min.y})};
}

REFLECT(Transform, Component) {
    type.alias("RectTransform")
        .property("anchorMin", &Transform::AnchorMin, &Transform::SetAnchorMin, Content | Lua)
        .property("anchorMax", &Transform::AnchorMax, &Transform::SetAnchorMax, Content | Lua)
        .property("pivot", &Transform::Pivot, &Transform::SetPivot, Content | Lua)
        .property("sizeDelta", &Transform::SizeDelta, &Transform::SetSizeDelta, Content | Lua)
        .property("anchoredPosition3D", &Transform::AnchoredPosition3D, &Transform::SetAnchoredPosition3D,
                  Content | Lua)
        .property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation, Content | Lua)
        .property("localScale", &Transform::LocalScale, &Transform::SetLocalScale, Content | Lua)
        .property("anchoredPosition", &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, Lua)
        .property("offsetMin", &Transform::OffsetMin, &Transform::SetOffsetMin, Lua)
        .property("offsetMax", &Transform::OffsetMax, &Transform::SetOffsetMax, Lua)
        .property("rect", &Transform::GetRect, Lua)
        .property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition, Lua)
        .property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, Lua)
        .property("position", &Transform::Position, &Transform::SetPosition, Lua)
        .property("rotation", &Transform::Rotation, &Transform::SetRotation, Lua)
        .property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles, Lua)
        .property("lossyScale", &Transform::LossyScale, Lua)
        .property("right", &Transform::Right, Lua)
        .property("up", &Transform::Up, Lua)
        .property("forward", &Transform::Forward, &Transform::SetForward, Lua)
        .property(
            "parent", &Transform::Parent, [](Transform& self, Ref<Transform> parent) { self.SetParent(parent); }, Lua)
        .property("root", &Transform::Root, Lua)
        .property("childCount", &Transform::ChildCount, Lua)
        .extension(
            "SetParent",
            [](Transform& self, Ref<Transform> parent, bool keepWorld) {
                // Lua passes a flag in place of Keep; left out, it is true and the world placement
                // is kept.
                self.SetParent(parent, keepWorld ? Keep::World : Keep::Local);
            },
            Lua)
        .defaults(true)
        .method("GetChild", &Transform::GetChild, Lua)
        .method("Find", &Transform::Find, Lua)
        .method("IsChildOf", &Transform::IsChildOf, Lua)
        .method("GetSiblingIndex", &Transform::SiblingIndex, Lua)
        .method("SetSiblingIndex", &Transform::SetSiblingIndex, Lua)
        .method("SetAsFirstSibling", &Transform::SetAsFirstSibling, Content | Lua)
        .method("SetAsLastSibling", &Transform::SetAsLastSibling, Content | Lua)
        .method("LookAt", &Transform::LookAt, Lua)
        .method("Translate", &Transform::Translate, Lua)
        .method("Rotate", &Transform::Rotate, Lua)
        .method("RotateAround", &Transform::RotateAround, Lua)
        .method("TransformPoint", &Transform::TransformPoint, Lua)
        .method("InverseTransformPoint", &Transform::InverseTransformPoint, Lua);
}

}  // namespace helvon
