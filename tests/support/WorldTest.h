#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

namespace helvon {

// A world on the stepped clock, with a seeded generator and no window, whose frames the test runs by hand.
class WorldTest : public testing::Test {
protected:
    WorldTest();

    static void Step(int frames = 1) { StepFrames(frames); }
    static void StepSeconds(double seconds) { StepFrames(FramesIn(seconds)); }
    // Steps until the condition holds, for at most that much game time; says whether it came to hold.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, double seconds = 10) {
        return StepFramesUntil(condition, seconds);
    }

    template <class T>
    Ref<T> Make(std::string name = "Object", Ref<Transform> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    LogCapture log;
    World world{Clock::Mode::Stepped};
};

// What the call throws, or a text that says that it threw nothing.
std::string ErrorOf(const std::function<void()>& call);

}  // namespace helvon
