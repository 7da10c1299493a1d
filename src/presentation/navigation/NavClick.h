#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Marks a building of the main scene that a tap reports; the Lua game tells the buildings apart by the id.
class NavClick : public Component {
public:
    int clickID = 0;
};

}  // namespace helvon
