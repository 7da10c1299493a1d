#include "support/Stepping.h"

#include <chrono>
#include <thread>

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
    return RoundToInt(seconds / kFrameSeconds);
}

void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        AwaitBackgroundWork(World::Current());
        World::Current().Step(kFrameSeconds);
    }
}

void PassTime(double seconds) {
    Clock& clock = World::Current().GetClock();
    clock.SetUnixMilliseconds(clock.UnixMilliseconds() + std::llround(seconds * 1000));
}

bool StepFramesUntil(const std::function<bool()>& condition, double seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        StepFrames(1);
    }
    return true;
}

}  // namespace helvon
