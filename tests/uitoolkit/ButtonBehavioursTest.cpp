/*
 * Drives the button components by calling their pointer handlers directly and stepping frames
 * between the calls, so the length of a press is exactly the game time stepped. Where callbacks
 * belong to Lua, they append to a global table or raise a global counter, which later Lua chunks
 * compare; a chunk that sets heard anew starts the next check from nothing. The other tests read
 * scales, sound names, counters and positions straight from the component.
 */
#include "engine/scene/Time.h"
#include "support/LuaTest.h"
#include "uitoolkit/buttons/ButtonPressTool.h"
#include "uitoolkit/buttons/ButtonPressTool2.h"
#include "uitoolkit/buttons/ButtonSoundPlay.h"
#include "uitoolkit/buttons/ClickScreenCloseTool.h"
#include "uitoolkit/buttons/GroupScaleAnim.h"
#include "uitoolkit/buttons/UIBtnCloud.h"

namespace helvon {
namespace {

class ButtonBehaviours : public LuaTest {};

// The four values after the object are the callbacks for down, repeat and up, and a table that is
// handed back to them as their second argument. The guide listener is registered apart and gets no
// such table, so its entry is plain 'guide' while the others end in 1.
TEST_F(ButtonBehaviours, AHeldButtonRepeatsFasterTheLongerItIsHeld) {
    const Ref<ButtonPressTool> press = Make<ButtonPressTool>("Hold");
    EXPECT_TRUE(Passes(lua, R"lua(
        heard = {}
        press = SceneObject.Find("Hold"):GetComponent("ButtonPressTool")
        local function note(what) return function(go, t) heard[#heard + 1] = what .. (t and t.n or "") end end
        press:AddPressClick(SceneObject.Find("Hold"), note "down", note "again", note "up", { n = 1 })
        press:AddNewbieGuideClick(note "guide")
    )lua"));
    press->OnPointerDown({});
    // 0.05 s is shorter than the wait of 0.1 s before repeating starts, so no 'again1' may stand
    // between down and up.
    StepSeconds(0.05);
    press->OnPointerUp({});
    EXPECT_TRUE(Passes(lua, "same(heard, { 'down1', 'up1', 'guide' }) heard = {}"));

    // 0.1 s of waiting and then 0.3 s between repeats, until 3 s of repeating; 0.2 s then, 0.1 s from 5 s on.
    std::vector<float> times;
    press->OnPointerDown({});
    const float start = Time::GameTime();
    while (Time::GameTime() - start < 6) {
        // The count is read anew before each step, so the entry made by the press itself is not
        // taken for a repeat.
        const size_t before = static_cast<size_t>(lua.DoString("return #heard").front().AsInteger());
        Step();
        if (static_cast<size_t>(lua.DoString("return #heard").front().AsInteger()) > before)
            times.push_back(Time::GameTime() - start);
    }
    // Over 6 s, about 10 repeats come at 0.3 s, 10 at 0.2 s and 9 at 0.1 s, so 20 leaves room for
    // frame rounding. The check must be fatal, because the lines below index into the list.
    ASSERT_GE(times.size(), 20);
    EXPECT_NEAR(times[0], 0.4, 0.04);
    EXPECT_NEAR(times[1] - times[0], 0.3, 0.04);
    EXPECT_NEAR(times.back() - times[times.size() - 2], 0.1, 0.04);
    press->SetPointDown();
    StepSeconds(1);
    // Read while the finger is still down, so the two entries added afterwards can come from the
    // release alone.
    const auto afterStop = lua.DoString("return #heard").front().AsInteger();
    press->OnPointerUp({});
    EXPECT_EQ(lua.DoString("return #heard").front().AsInteger(), afterStop + 2) << "the release and the guide come";
}

TEST_F(ButtonBehaviours, AHoldEndsWhenItsButtonIsHidden) {
    const Ref<ButtonPressTool> press = Make<ButtonPressTool>("Hold");
    EXPECT_TRUE(Passes(lua, R"lua(
        repeats = 0
        SceneObject.Find("Hold"):GetComponent("ButtonPressTool"):AddPressClick(SceneObject.Find("Hold"), nil,
            function() repeats = repeats + 1 end, nil, nil)
    )lua"));
    press->OnPointerDown({});
    StepSeconds(1);
    // Shows that the hold was repeating at all; without it, the equality at the end would also
    // hold for a tool that never repeats.
    ASSERT_TRUE(Passes(lua, "assert(repeats > 0)"));
    press->GetObject().SetActive(false);
    EXPECT_TRUE(Passes(lua, "before = repeats"));
    StepSeconds(1);
    // The button comes back without an OnPointerUp having been sent. Hiding must therefore have
    // ended the hold by itself, or the repeats would go on during the next 2 s.
    press->GetObject().SetActive(true);
    StepSeconds(2);
    EXPECT_TRUE(Passes(lua, "assert(repeats == before, repeats)")) << "no finger is down any more";
}

TEST_F(ButtonBehaviours, APressSquashesAndARelaseSpringsBackToTheSavedSize) {
    const Ref<SceneObject> button = SceneObject::Create("Button");
    button->GetTransform().SetLocalScale({2, 2, 2});
    const Ref<GroupScaleAnim> squash = button->AddComponent<GroupScaleAnim>();
    squash->AddClick(button, true, nullptr, nullptr);
    // Registering the same button twice must not add a second hit area, hence the single child
    // below.
    squash->AddClick(button, true, nullptr, nullptr);
    EXPECT_EQ(button->GetTransform().ChildCount(), 1);
    const Transform& hit = *squash->_uiRaycast;

    squash->OnPointerDown({});
    StepSeconds(0.2);
    // The press takes the scale to 0.9 of the saved one: 2 becomes 1.8. The hit area makes up for
    // it with a local scale of 2 / 1.8, about 1.11, so a finger near the edge does not fall off
    // the shrinking button.
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.8, 1e-4);
    EXPECT_NEAR(hit.LocalScale().x * button->GetTransform().LocalScale().x, 2, 1e-4) << "the hit area keeps its size";
    squash->OnPointerUp({});
    float largest = 0;
    // The largest scale is tracked frame by frame because the spring overshoots to 1.1 of the
    // saved size, 2.2, and is back at 2 by the end; the final value alone would not show it.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        largest = std::max(largest, button->GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(largest, 2.2, 1e-4);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 2, 1e-4);
    EXPECT_EQ(button->GetComponent<ButtonSoundPlay>()->playSoundName, "ui_btn_icon");

    // With false as the second argument the press leaves the scale alone, so it stays at 2.
    squash->AddClick(button, false, nullptr, nullptr);
    squash->OnPointerDown({});
    StepSeconds(0.2);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 2, 1e-4);
}

// The event data is given as a Lua table. Of the three clicks, the first lies within the 100 by
// 100 button and is heard; the second is at the same point but marked as dragging, and the third
// lies outside. "Button1" joins the name of the object with n from the table.
TEST_F(ButtonBehaviours, LuaMayClickThePressScaleButtonItself) {
    const Ref<SceneObject> button = SceneObject::Create("Button");
    button->GetTransform().SetSizeDelta({100, 100});
    EXPECT_TRUE(Passes(lua, R"lua(
        heard = {}
        local go = SceneObject.Find("Button")
        squash = go:AddComponent("GroupScaleAnim")
        squash:AddClick(go, true, function(main, t) heard[#heard + 1] = main.name .. t.n end, { n = 1 })
        squash:OnPointerClick({ position = Vector2.New(10, 10) })
        squash:OnPointerClick({ position = Vector2.New(10, 10), dragging = true })
        squash:OnPointerClick({ position = Vector2.New(500, 500) })
        same(heard, { "Button1" })
    )lua"));
}

TEST_F(ButtonBehaviours, ASoundIsPickedWhenItIsChosen) {
    const Ref<ButtonSoundPlay> early = Make<ButtonSoundPlay>();
    const Ref<ButtonSoundPlay> late = Make<ButtonSoundPlay>();
    // The name is resolved at the moment of SetType. The override added on the next line reaches
    // the component that chooses later, while this one keeps "ui_sell".
    early->SetType(SoundName::Sell);
    ButtonSoundPlay::AddSoundName(static_cast<int>(SoundName::Sell), "cash");
    // A second name for the same sound is refused with an error, so the first one, "cash", stays
    // in force.
    EXPECT_THROW(ButtonSoundPlay::AddSoundName(static_cast<int>(SoundName::Sell), "coins"), Error);
    late->SetType(SoundName::Sell);
    EXPECT_EQ(early->playSoundName, "ui_sell");
    EXPECT_EQ(late->playSoundName, "cash");
    late->SetType(SoundName::None);
    EXPECT_EQ(late->playSoundName, "ui_iconpress");
    late->SetTypeByIndex(40);
    EXPECT_EQ(late->playSoundName, "");
    EXPECT_EQ(log.Take(LogType::Error, "ButtonSoundPlay: the sound 40 has no name"), 1);

    // Lua reads the names given so far and may replace them all.
    EXPECT_TRUE(Passes(lua, R"lua(
        same(ButtonSoundPlay.soundNameDic, { [17] = "cash" })
        ButtonSoundPlay.soundNameDic = { [3] = "back" }
    )lua"));
    late->SetType(SoundName::Return);
    EXPECT_EQ(late->playSoundName, "back");
    // The replaced table has no entry for 17, the number of Sell, so the lookup falls back to the
    // built-in name.
    late->SetType(SoundName::Sell);
    EXPECT_EQ(late->playSoundName, "ui_sell");
}

TEST_F(ButtonBehaviours, TheSecondPressToolHoldsOnceAndCountsReleasesInASeries) {
    const Ref<ButtonPressTool2> press = Make<ButtonPressTool2>("Twice");
    EXPECT_TRUE(Passes(lua, R"lua(
        heard = {}
        local function note(what) return function() heard[#heard + 1] = what end end
        SceneObject.Find("Twice"):GetComponent("ButtonPressTool2"):AddPressClick(nil, note "never", note "hold", note "tap", nil)
    )lua"));
    Step();
    press->OnPointerDown({});
    StepSeconds(1);
    press->OnPointerUp({});
    StepSeconds(0.3);
    // Down and up come with no step between them, so this press lasts no game time, unlike the
    // first one of 1 s.
    press->OnPointerDown({});
    press->OnPointerUp({});
    StepSeconds(1.5);
    press->OnPointerDown({});
    press->OnPointerUp({});
    EXPECT_TRUE(Passes(lua, "same(heard, { 'hold', 'tap', 'hold', 'tap' })"));
}

TEST_F(ButtonBehaviours, AFloatingButtonTellsAClickFromAHold) {
    const Ref<UIBtnCloud> cloud = Make<UIBtnCloud>("Cloud");
    int presses = 0;
    int clicks = 0;
    cloud->onPress.AddListener(cloud, [&] { ++presses; });
    cloud->onClick.AddListener(cloud, [&] { ++clicks; });
    Step();
    cloud->OnPointerDown({});
    cloud->OnPointerUp({});
    cloud->OnPointerDown({});
    StepSeconds(0.5);
    // Held for 0.5 s, the button calls onPress over and over, and its release is not a click. The
    // count is kept here so that the hold with invokeOnce can be shown to add exactly one.
    const int everyFrame = presses;
    cloud->OnPointerUp({});
    cloud->invokeOnce = true;
    cloud->OnPointerDown({});
    StepSeconds(0.5);
    cloud->OnPointerUp({});
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(everyFrame, 5);
    EXPECT_EQ(presses, everyFrame + 1);
}

TEST_F(ButtonBehaviours, AFloatingButtonIsKeptWithinItsBoundsGivenEitherWayRound) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    const Ref<UIBtnCloud> cloud = SceneObject::Create("Cloud", &holder->GetTransform())->AddComponent<UIBtnCloud>();
    Step();
    const auto dragTo = [&](Vector2 point) {
        cloud->OnDrag({.position = point});
        return cloud->GetTransform().AnchoredPosition();
    };
    EXPECT_EQ(dragTo({1000, -1000}), (Vector2{305, -582})) << "beyond a corner";
    EXPECT_EQ(dragTo({10, 20}), (Vector2{10, 20}));
    // Bounds the wrong way round: the lower one is tried first on each axis.
    cloud->SetTouchMinAndMaxValue(100, 50, -100, -50);
    // Traced for (300, 10): 300 is not below 100 but is above -100, so x becomes -100; 10 is below
    // 50, so y becomes 50. For (-300, 60), x is below 100 and becomes 100, while y is above -50
    // and becomes -50.
    for (const auto& [point, kept] : {std::pair{Vector2{0, 0}, Vector2{100, 50}},
                                      {Vector2{300, 10}, Vector2{-100, 50}},
                                      {Vector2{-300, 60}, Vector2{100, -50}}}) {
        EXPECT_EQ(dragTo(point), kept) << point.x << " " << point.y;
    }
}

TEST_F(ButtonBehaviours, ACloseHintWithoutItsFrameIsNamed) {
    // No frame is stepped before the log is read, so the message must come as soon as the
    // component is made.
    Make<ClickScreenCloseTool>("Hint");
    EXPECT_EQ(log.Take(LogType::Error, "ClickScreenCloseTool 的 frame 为空, GameObject:Hint"), 1);
}

}  // namespace
}  // namespace helvon
