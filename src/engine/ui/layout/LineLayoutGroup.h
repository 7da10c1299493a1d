#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace helvon {

// Children in a row or a column. On an axis that it does not control, each child keeps its own size. On one that it
// does, a child gets its preferred size and its share of what is left over; too little room is taken from all.
class LineLayoutGroup : public LayoutGroup {
public:
    void Arrange(int axis) override;
    float PreferredSize(int axis) const override;

    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;  // Makes every child flexible.
    bool childForceExpandHeight = false;

protected:
    explicit LineLayoutGroup(int lineAxis) : lineAxis_(lineAxis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    float Wish(const Transform& child, int axis) const;
    float Flexibility(const Transform& child, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    int lineAxis_;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

}  // namespace helvon
