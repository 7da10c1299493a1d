/*
 * Arranges children one after another along the line axis and side by side with the group's edges
 * across it. Arrange picks the routine for the axis; both take each child's Wish, correct it by
 * Flexibility and the room, and pass the result to Place. PreferredSize adds up the same wishes,
 * so a group inside another group reports what its own children need.
 */
#include "engine/ui/layout/LineLayoutGroup.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutElement.h"

namespace helvon {

void LineLayoutGroup::Arrange(int axis) {
    if (axis == lineAxis_) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

float LineLayoutGroup::PreferredSize(int axis) const {
    const std::vector<Transform*>& members = Members();
    // Spacing lies between children only; the max keeps an empty group from getting a negative
    // size.
    float size = axis == lineAxis_ ? spacing * static_cast<float>(std::max(0, Count(members) - 1)) : 0;
    for (const Transform* child : members) {
        size = axis == lineAxis_ ? size + Wish(*child, axis) : std::max(size, Wish(*child, axis));
    }
    return size + PaddingAlong(axis);
}

float LineLayoutGroup::Wish(const Transform& child, int axis) const {
    return Controls(axis) ? Layout::PreferredSize(child, axis) : child.GetRect().Size()[axis];
}

float LineLayoutGroup::Flexibility(const Transform& child, int axis) const {
    const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
    const bool forced = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // Forced expansion raises the share to at least 1, but a larger share from the element still
    // counts.
    return std::max(element ? element->Flexible(axis) : 0, forced ? 1.0F : 0);
}

void LineLayoutGroup::ArrangeAlong(int axis) {
    // Padding comes off again because Room excludes it too.
    const float needed = PreferredSize(axis) - PaddingAlong(axis);
    const float spare = Room(axis) - needed;
    const std::vector<Transform*>& members = Members();
    const bool squeezes = spare < 0 && Controls(axis);
    // A shortage is shared in proportion to the wishes: wishes of 100 and 300 in a room of 300
    // shrink to 75 and 225. A surplus goes by flexibility: 100 spare with shares 1 and 3 adds 25
    // and 75.
    const auto shareOf = [&](const Transform& child) {
        return squeezes ? Wish(child, axis) : spare > 0 ? Flexibility(child, axis) : 0;
    };

    float shares = 0;
    for (const Transform* child : members) shares += shareOf(*child);
    // With shares to give out the cells fill the room, so alignment adds nothing to the padding;
    // otherwise the whole line is aligned as one block.
    float start = AlignedStart(axis, shares > 0 ? Room(axis) : needed);
    for (Transform* child : members) {
        const float wish = Wish(*child, axis);
        const float cell = std::max(0.0F, wish + (shares > 0 ? spare * shareOf(*child) / shares : 0));
        const float size = Controls(axis) ? cell : wish;
        // A child whose size is not controlled keeps it and sits in the middle of its cell.
        Place(*child, axis, start + (cell - size) / 2, size);
        start += cell + spacing;
    }
}

void LineLayoutGroup::ArrangeAcross(int axis) {
    for (Transform* child : Members()) {
        float size = Wish(*child, axis);
        // A flexible child fills the room across the line; another is only cut down to it.
        if (Controls(axis)) size = Flexibility(*child, axis) > 0 ? Room(axis) : std::min(size, Room(axis));
        Place(*child, axis, AlignedStart(axis, size), size);
    }
}

REFLECT(LineLayoutGroup, LayoutGroup) {
    type.field("spacing", &LineLayoutGroup::spacing, Content | Lua)
        .field("childControlWidth", &LineLayoutGroup::childControlWidth, Content | Lua)
        .field("childControlHeight", &LineLayoutGroup::childControlHeight, Content | Lua)
        .field("childForceExpandWidth", &LineLayoutGroup::childForceExpandWidth, Content | Lua)
        .field("childForceExpandHeight", &LineLayoutGroup::childForceExpandHeight, Content | Lua);
}

REFLECT(HorizontalLayoutGroup, LineLayoutGroup) {
    type.exported();
}

REFLECT(VerticalLayoutGroup, LineLayoutGroup) {
    type.exported();
}

}  // namespace helvon
