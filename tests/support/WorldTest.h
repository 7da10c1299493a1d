#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"

namespace helvon {

// A world on the stepped clock, with a seeded generator and no window, whose frames the test runs by hand.
class WorldTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    WorldTest();

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the condition holds, for at most that much game time; says whether it came to hold.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

    template <class T>
    Ref<T> Make(std::string name = "Object", Ref<Transform> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    LogCapture log;
    World world{Clock::Mode::Stepped};
};

// Lets the world's other threads finish what they are at, so that a stepped run does not outrun them. It gives up
// after a quarter of a second, because a peer that never answers must not stop the clock.
void AwaitBackgroundWork(const World& world);

// What the call throws, or a text that says that it threw nothing.
std::string ErrorOf(const std::function<void()>& call);

}  // namespace helvon
