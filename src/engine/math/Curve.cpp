/*
 * Builds curves of two keys, and evaluates any curve as one cubic piece between neighbouring keys.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace helvon {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero, so the slope is then flat.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so the span below is above zero; of keys that share a time, the last one
    // counts from that time on.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // For keys (0, 0) and (2, 4) with slopes 2, time 0.5 has t = 0.25: 0.625 from the values plus
    // 0.375 from the tangents gives 1.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (from.outTangent * u - next->inTangent * t);
}

}  // namespace helvon
