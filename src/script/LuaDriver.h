#pragma once

#include "engine/scene/Component.h"
#include "script/LuaFunction.h"

namespace helvon {

class LuaState;

// Hands the frame to the Lua game, through whichever of these globals it has at the time: FixedUpdate(fixedDeltaTime),
// Update(deltaTime, unscaledDeltaTime) and LateUpdate(). It falls silent when the state is closed.
class LuaDriver : public Component {
public:
    void Drive(LuaState& state);
    void Stop() { callGlobal_.Dispose(); }

private:
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    LuaFunction callGlobal_;
};

}  // namespace helvon
