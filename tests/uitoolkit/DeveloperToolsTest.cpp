/*
 * Checks two developer aids by what they show or log: the frame rate text under a fixed frame
 * time, and the log line that a tap leaves with and without an event system.
 */
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "support/Player.h"
#include "support/WorldTest.h"
#include "uitoolkit/tools/DebugUILine.h"
#include "uitoolkit/tools/FPSDebug.h"

namespace helvon {
namespace {

class DeveloperToolsTest : public WorldTest {};

TEST_F(DeveloperToolsTest, TheFrameRateOfASteadyThirtyFramesShowsAfterTheFirstSecond) {
    const auto rate = Make<FPSDebug>("Rate");
    // 25 frames of 1/30 s make 0.83 s, short of the first second, so there is no text yet. The 40
    // that follow bring the total to about 2.17 s.
    for (int frame = 0; frame < 25; ++frame) world.Step(1.0 / 30);
    EXPECT_EQ(rate->Rate(), "");
    for (int frame = 0; frame < 40; ++frame) world.Step(1.0 / 30);
    EXPECT_NEAR(std::stod(rate->Rate()), 30, 1.1);
}

TEST_F(DeveloperToolsTest, APressTellsWhetherItIsOverTheInterface) {
    const auto line = Make<DebugUILine>("Line");
    line->isCheckPointOverGameObject = true;
    Player::Tap({10, 10});
    EXPECT_EQ(log.Take(LogType::Log, "no event system"), 1);

    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Make<EventSystem>("EventSystem");
    Make<Image>("Button", canvas->GetTransform())->GetTransform().SetSizeDelta({100, 100});
    Step();
    Player::Tap(Player::PointOf(canvas->Child("Button")));
    // This tap lands beside the button, so only one of the two taps may log the line.
    Player::Tap({2, 2});
    EXPECT_EQ(log.Take(LogType::Log, "EventSystem"), 1);
}

}  // namespace
}  // namespace helvon
