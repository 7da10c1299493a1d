#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Removes its effect at a deadline of game time, checked on each physics step.
class WoundEffect : public Component {
public:
    void DestroyImmediate();
    // What each physics step runs; the Lua game may run it itself.
    void CheckDeadline();

    float mDelTime = 0;

private:
    void OnFixedUpdate() override { CheckDeadline(); }
};

}  // namespace helvon
