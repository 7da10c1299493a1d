#pragma once

#include "script/LuaFunction.h"
#include "script/LuaTable.h"
#include "shell/facade/Base.h"

namespace helvon {

// Moves its object to a point of the parent's space at a constant speed, calls Lua once when it is there or when it
// is stopped on the way, and then removes itself.
class Move2TargetPos : public View {
public:
    static void Move2Pos(Ref<SceneObject> go, Vector3 vecTargetPos, int speed, LuaFunction luaFunc, LuaTable funcParam);
    void SetTargetPosAndSpeed(Vector3 vecTargetPos, int speed, LuaTable funcParam, LuaFunction luaFunc);

    Vector3 mTargetPos;
    int mSpeed = 0;
    LuaTable mLuaFuncParam;
    LuaFunction mLuaFunc;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Arrive();

    bool hasArrived_ = false;
};

}  // namespace helvon
