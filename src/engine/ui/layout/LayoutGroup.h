#pragma once

#include <vector>

#include "engine/render/text/TextSettings.h"
#include "engine/ui/layout/Layout.h"

namespace helvon {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Places the active children of its object. It anchors them to its upper left corner.
class LayoutGroup : public LayoutController {
public:
    virtual float PreferredSize(int axis) const = 0;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    // The children that take part. Good until the next call.
    const std::vector<Transform*>& Members() const;

    float PaddingAlong(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    float Room(int axis) const { return GetTransform().GetRect().Size()[axis] - PaddingAlong(axis); }
    // How far from the left or top edge something of that size begins, by padding and alignment.
    float AlignedStart(int axis, float size) const;
    static void Place(Transform& child, int axis, float start, float size);

private:
    mutable std::vector<Transform*> members_;
};

}  // namespace helvon
