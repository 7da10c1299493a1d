#pragma once

#include "script/LuaFunction.h"
#include "script/LuaTable.h"
#include "shell/facade/Base.h"

namespace helvon {

// A projectile: flies straight at a constant speed to a point of its parent's space, on the physics step, and tells
// Lua its number when it gets there, passes it, or has flown for five seconds.
class FlyItem : public View {
public:
    static constexpr float kLongestFlight = 5;
    static constexpr float kNear = 0.1F;

    void CreateAndAutoDestroy(Vector3 targetPos, float speed, int index, LuaTable luaObj, LuaFunction func);
    void CreateAndDoNotDestroy(Vector3 targetPos, float speed, int index, LuaTable luaObj, LuaFunction func);
    void Step();

    Vector3 mTargetPos;
    float mSpeed = 0;
    float mUpdateTick = 0;
    float mStartTime = 0;
    int mIndex = 0;
    Vector3 mDirecttion;
    LuaTable mTargetLuaObj;
    LuaFunction mFunc;
    bool mIsDestroyWhenReachPos = true;

private:
    void Launch(Vector3 targetPos, float speed, int index, LuaTable luaObj, LuaFunction func, bool destroys);
    void OnFixedUpdate() override { Step(); }

    bool isFlying_ = false;
};

}  // namespace helvon
