/*
 * Static functions forward to the clock of the current world, looked up anew at each call, so game
 * code holds no clock of its own. Seconds are narrowed to float here, while the Unix times keep
 * their wider types.
 */
#include "engine/scene/Time.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

Clock& TheClock() {
    return World::Current().GetClock();
}

}  // namespace

// A float has 24 significant bits: from 131072 seconds on, about 36 hours, neighbouring values lie
// 1/64 second apart. For the length of a frame use DeltaTime, not the difference of two of these.
float Time::GameTime() {
    return static_cast<float>(TheClock().GameTime());
}

float Time::DeltaTime() {
    return static_cast<float>(TheClock().Delta());
}

// A constant of Clock, so it needs no world and does not follow the time scale.
float Time::FixedDeltaTime() {
    return static_cast<float>(Clock::kFixedStep);
}

float Time::UnscaledTime() {
    return static_cast<float>(TheClock().UnscaledTime());
}

float Time::UnscaledDeltaTime() {
    return static_cast<float>(TheClock().UnscaledDelta());
}

float Time::RealtimeSinceStartup() {
    return static_cast<float>(TheClock().RealTime());
}

int Time::FrameCount() {
    return static_cast<int>(TheClock().Frame());
}

float Time::TimeScale() {
    return TheClock().TimeScale();
}

void Time::SetTimeScale(float scale) {
    TheClock().SetTimeScale(scale);
}

// Reads the same clock as UtcNow and differs only in the conversion to the device's calendar.
DateTime Time::Now() {
    return LocalTime(UnixMilliseconds());
}

DateTime Time::UtcNow() {
    return DateTime::FromMilliseconds(UnixMilliseconds());
}

int64_t Time::UnixMilliseconds() {
    return TheClock().UnixMilliseconds();
}

double Time::ExactUnixMilliseconds() {
    return TheClock().ExactUnixMilliseconds();
}

int64_t Time::UnixSeconds() {
    // Whole seconds, cut towards zero: 1999 gives 1, and -1500 gives -1.
    return UnixMilliseconds() / 1000;
}

DateTime Time::LocalTime(int64_t unixMilliseconds) {
    return TheClock().LocalTime(unixMilliseconds);
}

// A date and time passes from Lua as a table of these fields; a field left out keeps the value of 1970-01-01 00:00.
REFLECT(DateTime) {
    type.constructor<>()
        .field("year", &DateTime::year, Lua)
        .field("month", &DateTime::month, Lua)
        .field("day", &DateTime::day, Lua)
        .field("hour", &DateTime::hour, Lua)
        .field("minute", &DateTime::minute, Lua)
        .field("second", &DateTime::second, Lua)
        .field("millisecond", &DateTime::millisecond, Lua);
}

REFLECT(Time) {
    // Only timeScale has a setter; the others are read-only to Lua.
    type.property("time", &Time::GameTime, Lua)
        .property("deltaTime", &Time::DeltaTime, Lua)
        .property("fixedDeltaTime", &Time::FixedDeltaTime, Lua)
        .property("unscaledTime", &Time::UnscaledTime, Lua)
        .property("unscaledDeltaTime", &Time::UnscaledDeltaTime, Lua)
        .property("realtimeSinceStartup", &Time::RealtimeSinceStartup, Lua)
        .property("frameCount", &Time::FrameCount, Lua)
        .property("timeScale", &Time::TimeScale, &Time::SetTimeScale, Lua)
        .property("unixSeconds", &Time::UnixSeconds, Lua);
}

}  // namespace helvon
