#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace helvon {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

// Unlike std::clamp, it does not mind bounds that cross: the lower one is tried first.
template <class Number>
constexpr Number Clamp(Number value, Number low, Number high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0F, to - from) * maxStep;
}

// Wraps `value` into 0 to `length`.
inline float Repeat(float value, float length) {
    return length <= 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0F, length);
}

inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

// Towards zero. Unlike a cast, it is defined for every number: too large ones saturate and NaN is 0.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

// Follows `target` like a critically damped spring that takes about `smoothTime` to arrive.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4F);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    return target + (offset + push) * decay;
}

}  // namespace helvon
