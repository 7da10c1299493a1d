/*
 * Runs the number and slider tweens frame by frame and compares the shown values and the Lua
 * callbacks with what is expected. Callbacks append to the global table `calls`, which the fixture
 * copies into a vector, so one comparison covers both their order and their number.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/tweens/UINumberChangeTween.h"
#include "presentation/tweens/UISliderTween.h"
#include "support/LuaTest.h"

namespace helvon {
namespace {

class Tweens : public LuaTest {
protected:
    Tweens() {
        // `note` writes 'end' when it is called without an argument, which tells the closing
        // callback from the 'run' ones.
        lua.DoString(
            "calls = {} function note(x) calls[#calls + 1] = x or 'end' end function run() calls[#calls + 1] = 'run' "
            "end");
    }

    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        // Lua arrays start at 1, hence the bounds of the loop.
        const LuaTable table = lua.GetTable("calls");
        for (int i = 1; i <= table.Length(); ++i) calls.push_back(table.Get<std::string>(i));
        return calls;
    }
};

TEST_F(Tweens, ALabelCountsOverItsStepsAndCallsBackOnce) {
    const Ref<Text> label = Make<Text>("Score");
    const Ref<UINumberChangeTween> tween = label->GetObject().AddComponent<UINumberChangeTween>();
    const LuaTable data = lua.NewTable();
    data.Set(1, Box(std::string("done")));
    lua.DoString("function back(t) calls[#calls + 1] = t[1] end");
    tween->StartNumberTween(100, 0, 0, lua.GetFunction("back"), data);
    std::vector<std::string> shown;
    // Stops once the tween disables itself, or after 45 frames if it does not. Repeated texts are
    // merged, so `shown` holds the changes alone.
    for (int step = 0; step < 45 && tween->IsEnabled(); ++step) {
        StepFrames(1);
        if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    }
    EXPECT_EQ(label->GetText(), "100");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"done"}));
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 1);
    EXPECT_GE(shown.size(), 20U) << "it counted in steps";

    // A target equal to the start and a negative target both leave the tween disabled, but the
    // negative one also logs an error.
    tween->StartNumberTween(7, 7, 0, lua.GetFunction("note"), nullptr);
    tween->StartNumberTween(-3, 7, 0, lua.GetFunction("note"), nullptr);
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(log.Take(LogType::Error, "目标数值为负数，请检查：-3"), 1);
    // A distance of 3 is less than one per step over a full count, so the step must not shrink to
    // zero. The callback may be null.
    tween->StartNumberTween(3, 0, 0, nullptr, nullptr);
    StepFrames(FramesIn(0.1));
    EXPECT_EQ(label->GetText(), "3") << "a step of at least one";
}

TEST_F(Tweens, ASliderRunsFullForEachLoopAndThenToItsTarget) {
    const Ref<Image> bar = Make<Image>("Bar");
    const Ref<UISliderTween> slider = bar->GetObject().AddComponent<UISliderTween>();
    EXPECT_EQ(bar->GetImageType(), Image::ImageType::Filled);
    slider->Init(1, lua.GetFunction("run"), lua.GetFunction("note"));
    // Two loops give two 'run' calls, and the last stretch to 0.7 ends with the single 'end'.
    slider->SetSlider(0.2F, 0.7F, 2);
    StepSeconds(4);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"run", "run", "end"})) << "the end function once";
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.7F);
    EXPECT_FALSE(slider->IsEnabled());

    // Targets are clamped to the range 0 to 1: 1.4 becomes 1 and -0.3 becomes 0.
    slider->SetSlider(0, 1.4F, 0);
    EXPECT_FLOAT_EQ(slider->m_targetPercent, 1);
    slider->SetSlider(0, -0.3F, 0);
    EXPECT_FLOAT_EQ(slider->m_targetPercent, 0);
}

}  // namespace
}  // namespace helvon
