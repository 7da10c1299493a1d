/*
 * Carries an object to a target a step per frame and reports the end to Lua once. Move2Pos arms
 * the mover that the object has or gets, OnUpdate advances it, and both reaching the target and an
 * early stop lead to Arrive. The flag hasArrived_ ties these together: it lets the first end
 * through and blocks later ones until Move2Pos clears it.
 */
#include "presentation/effects/Move2TargetPos.h"

#include <cstdlib>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace helvon {

void Move2TargetPos::Move2Pos(Ref<SceneObject> go, Vector3 vecTargetPos, int speed, LuaFunction luaFunc,
                              LuaTable funcParam) {
    if (!go) throw Error("Move2Pos has no object to move");
    // A second call on a moving object retargets the same mover and replaces its callback, so the
    // earlier callback is not run.
    const Ref<Move2TargetPos> mover = go->GetOrAddComponent<Move2TargetPos>();
    mover->mTargetPos = vecTargetPos;
    mover->mSpeed = std::abs(speed);
    mover->mLuaFunc = std::move(luaFunc);
    mover->mLuaFuncParam = std::move(funcParam);
    mover->hasArrived_ = false;
    mover->SetEnabled(true);
}

void Move2TargetPos::SetTargetPosAndSpeed(Vector3 vecTargetPos, int speed, LuaTable funcParam, LuaFunction luaFunc) {
    mTargetPos = vecTargetPos;
    mSpeed = speed;
    mLuaFuncParam = std::move(funcParam);
    mLuaFunc = std::move(luaFunc);
}

void Move2TargetPos::OnUpdate() {
    Transform& place = GetTransform();
    const Vector3 left = mTargetPos - place.LocalPosition();
    // The limit is on the squared distance, so the target counts as reached within 0.00001 units.
    if (left.SqrMagnitude() < 1e-10F) {
        Arrive();
        return;
    }
    const float step = static_cast<float>(mSpeed) * Time::DeltaTime();
    // The last step is cut to land exactly on the target: at speed 6 and 0.02 seconds a step is
    // 0.12, so with 0.1 left it snaps there and the next update arrives.
    place.SetLocalPosition(left.Magnitude() <= step ? mTargetPos : place.LocalPosition() + left.Normalized() * step);
}

void Move2TargetPos::OnDisable() {
    // Stopped on the way, by being disabled, deactivated or destroyed: the caller still hears of it.
    if (!hasArrived_) Arrive();
}

void Move2TargetPos::Arrive() {
    if (std::exchange(hasArrived_, true)) return;
    // Callback and parameter are taken out before the call, because the callback may arm this
    // mover with new ones.
    const LuaFunction call = std::exchange(mLuaFunc, nullptr);
    const LuaTable parameter = mLuaFuncParam;
    const Ref<Move2TargetPos> self = this;
    if (parameter) {
        call.Call(parameter);
    } else {
        call.Call();
    }
    // A callback that sends the object on again has armed this same mover, which then stays.
    if (!self || !hasArrived_) return;
    // Disabling runs OnDisable, which stays silent because hasArrived_ is already true.
    SetEnabled(false);
    Destroy(Ref<SceneNode>(this));
}

REFLECT(Move2TargetPos, View) {
    type.method("Move2Pos", &Move2TargetPos::Move2Pos, Lua)
        .method("SetTargetPosAndSpeed", &Move2TargetPos::SetTargetPosAndSpeed, Lua);
}

}  // namespace helvon
