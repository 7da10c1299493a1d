/*
 * Flies an object in a straight line to a target in its parent's space and calls a Lua function on
 * arrival. Both entry points go through Launch, which records the flight and enables the item;
 * Step then moves it until it arrives and destroys or disables it.
 */
#include "presentation/effects/FlyItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace helvon {

void FlyItem::CreateAndAutoDestroy(Vector3 targetPos, float speed, int index, LuaTable luaObj, LuaFunction func) {
    Launch(targetPos, speed, index, std::move(luaObj), std::move(func), true);
}

void FlyItem::CreateAndDoNotDestroy(Vector3 targetPos, float speed, int index, LuaTable luaObj, LuaFunction func) {
    Launch(targetPos, speed, index, std::move(luaObj), std::move(func), false);
}

void FlyItem::Launch(Vector3 targetPos, float speed, int index, LuaTable luaObj, LuaFunction func, bool destroys) {
    mTargetPos = targetPos;
    mSpeed = speed;
    mIndex = index;
    mTargetLuaObj = std::move(luaObj);
    mFunc = std::move(func);
    mUpdateTick = mStartTime = Time::GameTime();
    mDirecttion = (targetPos - GetTransform().LocalPosition()).Normalized();
    const Transform* parent = GetTransform().Parent().Get();
    // The target is local to the parent while LookAt takes a world position, so it is converted
    // first; without a parent the two are the same.
    GetTransform().LookAt(parent ? parent->TransformPoint(targetPos) : targetPos);
    mIsDestroyWhenReachPos = destroys;
    isFlying_ = true;
    // An item that was kept after its last flight was disabled there, so a new launch has to
    // enable it.
    SetEnabled(true);
}

void FlyItem::Step() {
    if (!isFlying_) return;
    const float now = Time::GameTime();
    Transform& place = GetTransform();
    // Moves by the time since the last step, so the pace does not depend on how often this is
    // called.
    place.SetLocalPosition(place.LocalPosition() + mDirecttion * ((now - mUpdateTick) * mSpeed));
    mUpdateTick = now;
    const Vector3 direction = (mTargetPos - place.LocalPosition()).Normalized();
    // Arrival is running out of time, coming near, or a changed direction. Flying from 0 to 10 in
    // a step of 20 overshoots: the direction flips, the difference has length 2 and its square, 4,
    // is far above the limit.
    const bool hasArrived = now - mStartTime > kLongestFlight || Distance(place.LocalPosition(), mTargetPos) <= kNear ||
                            (direction - mDirecttion).SqrMagnitude() >= 1e-10F;
    if (!hasArrived) return;
    isFlying_ = false;
    // The Lua function may destroy this item, so the reference is tested before any member is used
    // again.
    const Ref<FlyItem> self = this;
    mFunc.Call(mIndex);
    if (!self) return;
    if (mIsDestroyWhenReachPos) {
        DestroyImmediate(Ref<SceneNode>(&GetObject()));
    } else {
        SetEnabled(false);
    }
}

REFLECT(FlyItem, View) {
    type.method("CreateAndAutoDestroy", &FlyItem::CreateAndAutoDestroy, Lua)
        .method("CreateAndDoNotDestroy", &FlyItem::CreateAndDoNotDestroy, Lua)
        .method("FixedUpdate", &FlyItem::Step, Lua);
}

}  // namespace helvon
