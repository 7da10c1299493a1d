/*
 * Drives the current world in frames of fixed length, so game time depends on the number of steps
 * and not on the speed of the machine. Real time matters only in the short wait for background
 * work before a frame and in the measurement of frames.
 */
#include "support/Stepping.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/math/Scalars.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

void AwaitBackgroundWork(const World& world) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 250ms;
    while (world.IsBusy() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(200us);
}

}  // namespace

int FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.2 seconds are 6 frames, and less than half a frame is none.
    return RoundToInt(seconds / kFrameSeconds);
}

void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        AwaitBackgroundWork(World::Current());
        World::Current().Step(kFrameSeconds);
    }
}

double MedianFrameSeconds(int frames) {
    std::vector<double> seconds;
    for (int i = 0; i < frames; ++i) {
        AwaitBackgroundWork(World::Current());
        // The clock starts after the wait, so that only the step itself is measured.
        const auto start = std::chrono::steady_clock::now();
        World::Current().Step(kFrameSeconds);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (seconds.empty()) return 0;
    // For an even number of frames this is the upper of the two in the middle: of four, the third
    // smallest.
    const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
    std::nth_element(seconds.begin(), middle, seconds.end());
    return *middle;
}

void PassTime(double seconds) {
    Clock& clock = World::Current().GetClock();
    clock.SetUnixMilliseconds(clock.UnixMilliseconds() + std::llround(seconds * 1000));
}

bool StepFramesUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first frame and again after the last: 0.2 seconds allow 6
    // frames and 7 questions.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        StepFrames(1);
    }
    return true;
}

}  // namespace helvon
