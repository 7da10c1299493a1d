#pragma once

#include "engine/scene/Component.h"
#include "script/LuaFunction.h"

namespace helvon {

// A marquee: its bar, three windows and a margin wide, moves left, jumps back and tells Lua of each loop.
class ZuBroadBarScroll : public Component {
public:
    void AddListener(LuaFunction listener) { mLuaFunction = std::move(listener); }

    float moveSpeed = 10;  // For each frame, not each second.

private:
    void OnUpdate() override;

    LuaFunction mLuaFunction;
};

}  // namespace helvon
