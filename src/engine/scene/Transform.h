#pragma once

// Every object's place in the hierarchy and in space, and its layout rectangle.
//
// The rectangle hangs between two anchors, which are fractions of the parent's rectangle, and is larger than the
// space between them by the size delta. The pivot, a fraction of the rectangle itself, is the object's own origin.
// An object that is no part of an interface has a rectangle of no size, and its anchored position is simply its
// local position. Content and Lua also know the class as "RectTransform".

#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace helvon {

class Scene;

// Which placement an object keeps when it gets another parent.
enum class Keep { World, Local };

class Transform final : public Component {
public:
    Ref<Transform> Parent() const { return parent_; }
    Transform& Root();
    // Without a parent, the object goes to the top of the scene that it is in.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    // Also true of itself.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    // A copy, so the hierarchy may change during the walk.
    std::vector<Ref<Transform>> Children() const { return {children_.begin(), children_.end()}; }
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    // An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vector3 LocalPosition() const { return Vector3::From(AnchorPoint() + anchoredPosition_, localZ_); }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    // No offset, no rotation, scale one.
    void ResetLocal();

    Vector3 Position() const { return LocalToWorld().Column(3); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The scale in the world, as far as three numbers can tell it.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void LookAt(Vector3 point);
    // Both along the object's own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(degrees)); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return LocalToWorld().Inverse().MultiplyPoint(point); }

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { ChangeLayout(anchorMin_, anchor); }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { ChangeLayout(anchorMax_, anchor); }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { ChangeLayout(pivot_, pivot); }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { ChangeLayout(sizeDelta_, size); }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { SetAnchoredPosition3D(Vector3::From(position, localZ_)); }
    Vector3 AnchoredPosition3D() const { return Vector3::From(anchoredPosition_, localZ_); }
    void SetAnchoredPosition3D(Vector3 position);
    // From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    // In the object's own space.
    const Rect& GetRect() const { return rect_; }
    // Gives the rectangle that size, whatever the anchors.
    void SetSize(Vector2 size) { SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_)); }
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    friend class SceneNode;
    friend class SceneObject;
    friend class Scene;

    Rect ParentRect() const { return parent_ ? parent_->rect_ : Rect{}; }
    Vector2 AnchorPoint() const;
    std::vector<Transform*>& Siblings() const;

    // Moves to the end of the parent's children or, without a parent, of the scene's top objects. Runs no hook.
    void Link(Transform* parent, Scene* scene);
    void Unlink();
    void ChangeLayout(Vector2& setting, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    void UpdateRect();
    void Moved();

    Transform* parent_ = nullptr;
    Scene* scene_ = nullptr;  // Set for an object without a parent.
    std::vector<Transform*> children_;

    Vector2 anchoredPosition_;
    float localZ_ = 0;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Vector2 anchorMin_{0.5F, 0.5F};
    Vector2 anchorMax_{0.5F, 0.5F};
    Vector2 pivot_{0.5F, 0.5F};
    Vector2 sizeDelta_;
    Rect rect_;

    mutable Matrix4 localToWorld_;
    mutable bool isStale_ = true;  // If so, then so is everything below.
};

}  // namespace helvon
