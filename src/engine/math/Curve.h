#pragma once

#include <vector>

namespace helvon {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // Slopes, in value for each unit of time.
    float outTangent = 0;
};

// A cubic curve through keys that stand in the order of their times. Beyond its ends it keeps their values.
struct Curve {
    std::vector<Keyframe> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace helvon
