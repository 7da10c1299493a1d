#pragma once

#include <memory>

#include "engine/reflect/Object.h"
#include "engine/world/animation/AnimationClip.h"

namespace helvon {

// One clip as an Animation plays it: its own time, speed, weight and wrap mode.
class AnimationState : public Object {
public:
    float Length() const { return clip ? clip->length : 0; }
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float fraction) { time = fraction * Length(); }
    // The state's own mode, or else the clip's.
    WrapMode EffectiveWrapMode(WrapMode fallback) const;

    std::string name;
    std::shared_ptr<AnimationClip> clip;
    bool enabled = false;  // Playing.
    float time = 0;
    float speed = 1;
    float weight = 0;
    WrapMode wrapMode = WrapMode::Default;

    // Where a cross-fade takes the weight, and how much it changes in a second.
    float targetWeight = 1;
    float fadeRate = 0;
};

}  // namespace helvon
