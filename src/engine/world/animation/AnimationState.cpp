/*
 * Picks the wrap mode a playing clip runs with and registers the state's members by name for Lua.
 */
#include "engine/world/animation/AnimationState.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

// With both modes Default, or with no clip, the caller's fallback comes back unchanged.
WrapMode AnimationState::EffectiveWrapMode(WrapMode fallback) const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (clip && clip->wrapMode != WrapMode::Default) return clip->wrapMode;
    return fallback;
}

REFLECT(AnimationState, Object) {
    // The cross-fade pair, targetWeight and fadeRate, is not registered here.
    type.field("name", &AnimationState::name, Lua)
        .field("clip", &AnimationState::clip, Lua)
        .field("enabled", &AnimationState::enabled, Lua)
        .field("time", &AnimationState::time, Lua)
        .field("speed", &AnimationState::speed, Lua)
        .field("weight", &AnimationState::weight, Lua)
        .field("wrapMode", &AnimationState::wrapMode, Lua)
        .property("length", &AnimationState::Length, Lua)
        .property("normalizedTime", &AnimationState::NormalizedTime, &AnimationState::SetNormalizedTime, Lua);
}

}  // namespace helvon
