#include "support/WorldTest.h"

#include <chrono>
#include <thread>

#include "engine/core/Random.h"

namespace helvon {

WorldTest::WorldTest() {
    Random::Seed(1);
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        AwaitBackgroundWork(world);
        world.Step(kFrame);
    }
}

void WorldTest::StepSeconds(double seconds) {
    Step(RoundToInt(seconds / kFrame));
}

bool WorldTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void AwaitBackgroundWork(const World& world) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 250ms;
    while (world.IsBusy() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(200us);
}

std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing was thrown)";
}

}  // namespace helvon
