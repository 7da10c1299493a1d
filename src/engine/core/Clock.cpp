/*
 * Advances game, real and wall time from the frames it is given or from the system clocks. A frame
 * begins with BeginFrame, after which NextFixedStep is called until it returns false. The wall
 * clock is a base plus a shift, so setting it changes only the shift.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/Error.h"

namespace helvon {
namespace {

constexpr float kLargestTimeScale = 100;
constexpr DateTime kSteppedStart{2027, 1, 4, 12};

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Clock::Clock(Mode mode) : mode_(mode), startedAt_(Seconds(CLOCK_MONOTONIC)) {
    if (!IsStepped()) return;
    SetUnixMilliseconds(kSteppedStart.ToMilliseconds());
    SetZoneOffset(0);
}

void Clock::BeginFrame(double realSeconds) {
    ++frame_;
    unscaledDelta_ = realSeconds;
    unscaledTime_ += realSeconds;
    wallSeconds_ = unscaledTime_;
    // The cap comes before the scale: a frame of 0.5 seconds at scale 2 moves game time by 2/3,
    // and unscaled time by the full 0.5.
    delta_ = std::min(realSeconds, kLongestFrame) * timeScale_;
    gameTime_ += delta_;
}

bool Clock::NextFixedStep() {
    // Steps are counted, not summed, so their times don't drift. A first frame of 0.05 gives steps
    // at 0.02 and 0.04; the third call returns false and puts GameTime back to 0.05.
    inFixedStep_ = Reached(gameTime_, FixedTime() + kFixedStep);
    if (inFixedStep_) ++fixedSteps_;
    return inFixedStep_;
}

double Clock::RealTime() const {
    return IsStepped() ? unscaledTime_ : Seconds(CLOCK_MONOTONIC) - startedAt_;
}

void Clock::SetTimeScale(float scale) {
    // Written as a negation so that a scale that is not a number is refused too.
    if (!(scale >= 0 && scale <= kLargestTimeScale)) {
        throw Error("the time scale must be from 0 to {}, not {}", kLargestTimeScale, scale);
    }
    timeScale_ = scale;
}

int64_t Clock::UnixMilliseconds() const {
    return std::llround(ExactUnixMilliseconds());
}

double Clock::ExactUnixMilliseconds() const {
    return static_cast<double>(wallShift_) + (IsStepped() ? wallSeconds_.load() : Seconds(CLOCK_REALTIME)) * 1000;
}

void Clock::SetUnixMilliseconds(int64_t now) {
    wallShift_ += now - UnixMilliseconds();
}

int Clock::ZoneOffset(int64_t unixMilliseconds) const {
    if (zoneOffset_) return *zoneOffset_;
    const std::time_t instant = unixMilliseconds / 1000;
    std::tm local{};
    // localtime_r need not load the zone settings by itself.
    tzset();
    return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

DateTime Clock::LocalTime(int64_t unixMilliseconds) const {
    return DateTime::FromMilliseconds(unixMilliseconds + int64_t{ZoneOffset(unixMilliseconds)} * 1000);
}

}  // namespace helvon
