#pragma once

// The cursor frame, which stands on the last placed piece. A press on it starts a placement, after the hammer when
// that is armed; the board controller hears the press through the frame's hit area.

#include "engine/scene/Component.h"

namespace helvon::brisko {

class PlacedFrame : public Component {
public:
    bool isShow = false;  // Set at every placement.
};

}  // namespace helvon::brisko
