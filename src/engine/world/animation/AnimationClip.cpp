/*
 * Keeps keyed curves and timed events, and reads a curve's value at a given time. Sample relies on
 * what Check demands, ordered times with one value each, and RecalculateLength runs that check on
 * every curve. Values travel as four numbers whatever the channel, so the same arithmetic serves
 * positions, scales and the weighted sums of rotations.
 */
#include "engine/world/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/math/Scalars.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

// A weighted sum of rotations seldom has length one, so it is normalized before use as a turn.
Quaternion ToQuaternion(Vector4 value) {
    return Quaternion{value.x, value.y, value.z, value.w}.Normalized();
}

// Below zero for two rotation keys on opposite sides, in which case one must change sign before
// they are added.
float Dot4(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Vector4 AddScaled(Vector4 sum, Vector4 value, float factor) {
    return {sum.x + value.x * factor, sum.y + value.y * factor, sum.z + value.z * factor, sum.w + value.w * factor};
}

void ClipCurve::Check() const {
    if (times.size() != values.size())
        throw Error("the curve of \"{}\" has {} times and {} values", path, times.size(), values.size());
    // Equal neighbouring times pass, which allows a jump at one moment.
    if (!std::is_sorted(times.begin(), times.end())) throw Error("the times of the curve of \"{}\" go backwards", path);
}

Vector4 ClipCurve::Sample(float time) const {
    if (values.empty()) return {};
    // Finds the first key strictly later than the time. Past the two checks below, times[next - 1]
    // <= time < times[next] holds, so the span to blend over is never zero. Of two keys at the
    // same time, the later one counts from that time on.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    if (after == times.begin()) return values.front();
    if (after == times.end()) return values.back();
    const size_t next = after - times.begin();
    const Vector4 from = values[next - 1];
    const Vector4 to = values[next];
    if (isStepped) return from;
    const float t = InverseLerp(times[next - 1], times[next], time);
    // Computes from + (to - from) * t: keys 2 and 6 at t = 0.25 give 3.
    if (channel != ClipChannel::Rotation) return AddScaled(from, AddScaled(to, from, -1), t);
    const Quaternion turned = Quaternion::Slerp(ToQuaternion(from), ToQuaternion(to), t);
    return {turned.x, turned.y, turned.z, turned.w};
}

void AnimationClip::RecalculateLength() {
    length = 0;
    for (const ClipCurve& curve : curves) {
        // If this throws, the length stays at what the earlier curves gave.
        curve.Check();
        if (!curve.times.empty()) length = std::max(length, curve.times.back());
    }
    for (const AnimationEvent& event : events) length = std::max(length, event.time);
}

// Needs the events to be in order already and keeps them so; one with the same time as others goes
// after them. The length is not touched.
void AnimationClip::AddEvent(const AnimationEvent& event) {
    const auto place = std::upper_bound(events.begin(), events.end(), event.time,
                                        [](float time, const AnimationEvent& other) { return time < other.time; });
    events.insert(place, event);
}

REFLECT(WrapMode) {
    // Each number is named on its own because they have gaps: 0, 1, 2, 4, 8.
    type.value("Default", WrapMode::Default)
        .value("Once", WrapMode::Once)
        .value("Loop", WrapMode::Loop)
        .value("PingPong", WrapMode::PingPong)
        .value("ClampForever", WrapMode::ClampForever)
        .exported();
}

REFLECT(ClipChannel) {
    // The names follow the order of the enumerators.
    type.values({"Position", "Rotation", "Scale"});
}

REFLECT(ClipCurve) {
    type.field("path", &ClipCurve::path, Content)
        .field("channel", &ClipCurve::channel, Content)
        .field("times", &ClipCurve::times, Content)
        .field("values", &ClipCurve::values, Content)
        .field("isStepped", &ClipCurve::isStepped, Content);
}

REFLECT(AnimationEvent) {
    type.field("time", &AnimationEvent::time, Content | Lua)
        .field("functionName", &AnimationEvent::functionName, Content | Lua)
        .field("stringParameter", &AnimationEvent::stringParameter, Content | Lua)
        .field("floatParameter", &AnimationEvent::floatParameter, Content | Lua)
        .constructor<>();
}

REFLECT(AnimationClip, Asset) {
    type.field("length", &AnimationClip::length, Content | Lua)
        .field("wrapMode", &AnimationClip::wrapMode, Content | Lua)
        .field("curves", &AnimationClip::curves, Content)
        .field("events", &AnimationClip::events, Content)
        .method("AddEvent", &AnimationClip::AddEvent, Lua);
}

}  // namespace helvon
