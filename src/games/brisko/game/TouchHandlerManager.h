#pragma once

// The swipe of the finger on the board: its direction from the press point, kept from one move to the next.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon::brisko {

class TouchHandlerManager : public Component {
public:
    // A new press: no direction yet.
    void StartTouch() { currentDirectionNumber = -1; }
    // The direction 0 to 6 of the finger's offset from its press point; a boundary keeps the last one.
    int judueFinger(Vector2 offset);

    int currentDirectionNumber = -1;

private:
    void OnStart() override;
};

}  // namespace helvon::brisko
