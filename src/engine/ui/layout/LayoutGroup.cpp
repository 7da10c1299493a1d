/*
 * Holds what the layout groups share: choosing the children that take part and turning a start and
 * size into an anchored position. A group takes its children from Members, gets a start from
 * AlignedStart, and hands start and size to Place. Starts count rightward or downward from the
 * group's edge, padding included.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"

namespace helvon {

// Refills one buffer owned by this group, so a second call on the same group overwrites the list
// that an earlier caller still holds.
const std::vector<Transform*>& LayoutGroup::Members() const {
    members_.clear();
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        Transform& child = GetTransform().GetChild(i);
        if (!child.GetObject().IsActiveSelf()) continue;
        const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
        if (!element || !element->ignoreLayout) members_.push_back(&child);
    }
    return members_;
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    // The anchors count across each row of three, from the upper left.
    const int anchor = static_cast<int>(childAlignment);
    // Gives 0, 1 or 2 halves of the free room before the content: anchor 5 is 5 % 3 = 2 across,
    // flush right, and 5 / 3 = 1 down, centred.
    const int halves = axis == 0 ? anchor % 3 : anchor / 3;
    return (axis == 0 ? padding.left : padding.top) + (Room(axis) - size) * static_cast<float>(halves) / 2;
}

void LayoutGroup::Place(Transform& child, int axis, float start, float size) {
    constexpr Vector2 kUpperLeft{0, 1};
    if (child.AnchorMin() != kUpperLeft || child.AnchorMax() != kUpperLeft) {
        // The size is read before the anchors move, since a stretched child's size depends on
        // them.
        const Vector2 before = child.GetRect().Size();
        child.SetAnchorMin(kUpperLeft);
        child.SetAnchorMax(kUpperLeft);
        child.SetSizeDelta(before);
    }
    Layout::SetSize(child, axis, size);
    Vector2 position = child.AnchoredPosition();
    // Positions refer to the pivot and y grows upward: start 10, size 20 and pivot 0.5 give x = 20
    // but y = -20.
    position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

REFLECT(Padding) {
    type.field("left", &Padding::left, Content | Lua)
        .field("right", &Padding::right, Content | Lua)
        .field("top", &Padding::top, Content | Lua)
        .field("bottom", &Padding::bottom, Content | Lua);
}

REFLECT(LayoutGroup, LayoutController) {
    type.field("padding", &LayoutGroup::padding, Content | Lua)
        .field("childAlignment", &LayoutGroup::childAlignment, Content | Lua);
}

}  // namespace helvon
