#pragma once

// The three clocks: game time (capped, scaled, moved by frames), real time since the start, and the wall clock with
// its zone. A stepped clock takes nothing from the machine: its real and wall time move only with its frames.
// Game code reads them through scene/Time.h. The owner's thread steps and sets a clock; any thread may read its wall
// time, so that a server beside the game can tell the time that the game sees.

#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

namespace helvon {

class Clock {
public:
    enum class Mode { Live, Stepped };

    static constexpr double kFixedStep = 0.02;
    static constexpr double kLongestFrame = 1.0 / 3.0;

    // Whether `now` has reached `due`, forgiving the rounding of a sum of frame times.
    static bool Reached(double now, double due) { return now >= due - 1e-6; }

    explicit Clock(Mode mode);

    bool IsStepped() const { return mode_ == Mode::Stepped; }

    void BeginFrame(double realSeconds);
    // Enters the next fixed step that is due, if there is one. Inside it, the game time is that of the step.
    bool NextFixedStep();

    int64_t Frame() const { return frame_; }
    double GameTime() const { return inFixedStep_ ? FixedTime() : gameTime_; }
    double Delta() const { return inFixedStep_ ? kFixedStep : delta_; }
    double UnscaledTime() const { return unscaledTime_; }
    double UnscaledDelta() const { return unscaledDelta_; }
    double RealTime() const;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

    int64_t UnixMilliseconds() const;
    // The same with the fraction of the millisecond.
    double ExactUnixMilliseconds() const;
    void SetUnixMilliseconds(int64_t now);
    // How many seconds the zone is ahead of UTC at that instant.
    int ZoneOffset(int64_t unixMilliseconds) const;
    void SetZoneOffset(int seconds) { zoneOffset_ = seconds; }
    DateTime LocalTime(int64_t unixMilliseconds) const;

private:
    double FixedTime() const { return static_cast<double>(fixedSteps_) * kFixedStep; }

    const Mode mode_;
    double startedAt_;
    int64_t frame_ = 0;
    int64_t fixedSteps_ = 0;
    bool inFixedStep_ = false;
    float timeScale_ = 1;
    double gameTime_ = 0;
    double delta_ = 0;
    double unscaledTime_ = 0;
    double unscaledDelta_ = 0;
    std::atomic<int64_t> wallShift_ = 0;
    std::atomic<double> wallSeconds_ = 0;  // The unscaled time, as the wall clock of a stepped clock reads it.
    std::optional<int> zoneOffset_;        // The machine's zone when empty.
};

}  // namespace helvon
