#pragma once

#include "engine/core/DateTime.h"

namespace helvon {

// The current world's clocks, as game code reads them. Times are seconds.
struct Time {
    // Scaled by the time scale. In a fixed step, these are the step's time and length.
    static float GameTime();
    static float DeltaTime();
    static float FixedDeltaTime();

    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float RealtimeSinceStartup();
    static int FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    static DateTime Now();
    static DateTime UtcNow();
    static int64_t UnixMilliseconds();
    static double ExactUnixMilliseconds();
    static int64_t UnixSeconds();
    // What the device's calendar shows at that instant.
    static DateTime LocalTime(int64_t unixMilliseconds);
};

}  // namespace helvon
