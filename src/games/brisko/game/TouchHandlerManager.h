#pragma once

// The swipe of the finger on the board: its direction from the press point, kept from one move to the next.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon::brisko {

class TouchHandlerManager : public Component {
public:
    // A new press at that screen point: no direction yet.
    void StartTouch(Vector2 at);
    void EndTouch() { startPosFlag = true; }
    // Exactly one touch; with more, no direction is computed.
    static bool singleTouch();
    // The direction 0 to 6 of the finger at that point from its press point; a boundary keeps the last one.
    int judueFinger(Vector2 at);

    int currentDirectionNumber = -1;

private:
    void OnStart() override;

    bool startPosFlag = true;  // The next touch may set the press point.
    Vector2 startFingerPos;
    Vector2 nowFingerPos;
    int backValue = -1;
};

}  // namespace helvon::brisko
