#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Tells a layout group what its object wants. A negative preferred size leaves the question to the other components.
class LayoutElement : public Component {
public:
    float Minimum(int axis) const { return axis == 0 ? minWidth : minHeight; }
    float Preferred(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    float Flexible(int axis) const { return axis == 0 ? flexibleWidth : flexibleHeight; }

    bool ignoreLayout = false;
    float minWidth = 0;
    float minHeight = 0;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = 0;  // Its share of the room that is left over.
    float flexibleHeight = 0;
};

}  // namespace helvon
