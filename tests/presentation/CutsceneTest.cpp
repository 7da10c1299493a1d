/*
 * Runs whole cut-scenes and single command lines against the player, its overlay and stubbed Lua
 * modules. Play starts the story; loading places the cast, starts the timeline and camera clips
 * and reports to Lua. Timeline events then pass text lines to Commond, which checks a line before
 * acting on it; commands that take time stay in m_cmdList until a later frame ends them. Lua calls
 * gather in one list, so the tests can check their order. Many tests change the game's time scale,
 * as the commands run on scaled time, and the end of a cut-scene sets it back to 1.
 */
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/lit/Lighting.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/world/animation/Animation.h"
#include "presentation/cutscene/XUMU_AniEvent.h"
#include "presentation/cutscene/XuMuUI.h"
#include "support/LuaManagerTest.h"
#include "support/StoryCutscene.h"

namespace helvon {
namespace {

// Part of the error logged for a rejected line; it reads "invalid command".
constexpr const char* kInvalid = "命令无效";

std::shared_ptr<AnimationClip> Clip(float length, std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->events = std::move(events);
    return clip;
}

// An event that passes its text to the player's Commond when the clip reaches the given time, so a
// test can script a timeline as a list of lines.
AnimationEvent Line(float time, std::string line) {
    return {.time = time, .functionName = "Commond", .stringParameter = std::move(line)};
}

// The story cut-scene of StoryCutscene, whose Lua notes what the client tells it.
class Cutscene : public LuaManagerTest, protected StoryCutscene {
protected:
    // The stub modules must be in place before Play, because loading already calls into them. Each
    // stub adds its name to calls, and GetText gives nil for an id other than 501, 502 and 601.
    Cutscene() {
        EXPECT_TRUE(Runs(R"(
            calls = {}
            local function note(name) return function() calls[#calls + 1] = name end end
            SceneGuideManager = { OnSceneEnd = note "guide.end", CloseLoading = note "guide.loaded", ShowLoading = note "guide.loading" }
            AnimJuQingManager = { OnSceneEnd = note "story.end", CloseLoading = note "story.loaded" }
            local words = { [501] = "Who goes there?", [502] = "Only a traveller.", [601] = "Keeper" }
            TranslateTool = { GetText = function(id) return words[id] end }
        )"));
    }

    std::string Says(const char* path) const { return overlay->Child<helvon::Text>(path).GetText(); }
    // Looks at the whole chain of parents, so a part that is itself active still counts as not
    // shown when the overlay is off.
    bool Shows(const char* path) const { return overlay->FindChild(path)->IsActiveInHierarchy(); }
    // Joins the names in the order they were called. The list is not cleared between reads, so
    // later expectations repeat the earlier names.
    std::string Calls() { return manager->State().DoString("return table.concat(calls, ' ')").front().AsString(); }
};

// Play leaves the cut-scene just after loading, with the clips running and no command sent yet.
// The start state of each cast member comes from the player's arrays, slot 0 being the hero and
// slot 1 the lamp.
TEST_F(Cutscene, LoadingPlacesTheCastThenStartsBothClipsAndTellsLua) {
    Play();
    EXPECT_EQ(player->AllObject[0].Get(), hero.Get());
    EXPECT_EQ(player->AllObject[1].Get(), lamp.Get());
    EXPECT_EQ(hero->GetTransform().Position(), (Vector3{1, 0, 4}));
    EXPECT_EQ(hero->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(hero->GetTransform().EulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(heroAnim->IsPlaying("idle"));
    EXPECT_FALSE(lamp->IsActiveSelf()) << "hidden at the start";
    EXPECT_EQ(Calls(), "story.loaded");
    EXPECT_TRUE(Shows("Top") && Shows("Bottom"));
    EXPECT_TRUE(logic->IsPlaying("event_7_2")) << "the player's name holds a 2 after its first letter";
    EXPECT_TRUE(cameraAnim->IsPlaying("JQ7_camera"));
    EXPECT_TRUE(cameraAnim->GetComponent<Camera>()->IsEnabled());
    EXPECT_FALSE(Shows("Top/Skip"));
}

TEST_F(Cutscene, WithoutTheSecondTimelineTheFirstPlays) {
    // Here the timeline clip has the first name, so the player has to fall back to it although the
    // player's name asks for the second.
    Play({}, "event_7_1");
    EXPECT_TRUE(logic->IsPlaying("event_7_1"));
}

TEST_F(Cutscene, TheSkipButtonAppearsAfterTwoSecondsOfGameTime) {
    Time::SetTimeScale(0.5F);
    Play();
    // At half speed 3.9 real seconds are 1.95 of game time, just short of two; the next 0.2 bring
    // it to 2.05.
    StepSeconds(3.9);
    EXPECT_FALSE(Shows("Top/Skip"));
    StepSeconds(0.2);
    EXPECT_TRUE(Shows("Top/Skip")) << "four real seconds at half speed";
}

TEST_F(Cutscene, TheTimelineDrivesTheOverlayAndExitHandsBackToLua) {
    // Each stop below lies 0.1 seconds behind an event, so exactly one more line has acted at each
    // check: 0.6 is past the event at 0.5, 1.1 past the one at 1, and so on.
    Play({Line(0.5F, "UI,0,yes"), Line(1, "UI,1,yes"), Line(1.5F, "UI,0,yes,centre"), Line(2, "UI,0,Ano"),
          Line(2.5F, "Detail,show,601,601,601,601,601"), Line(3, "Exit")});
    StepSeconds(0.6);
    EXPECT_EQ(Says("Bottom/Text"), "Who goes there?");
    StepSeconds(0.5);
    EXPECT_EQ(Says("Bottom/Text"), "Only a traveller.");
    StepSeconds(0.5);
    EXPECT_EQ(Says("Center/Text"), "Chapter one");
    // A centre line also empties the bottom one, so the two texts do not stand together.
    EXPECT_EQ(Says("Bottom/Text"), "");
    StepSeconds(0.5);
    // The line at 2 seconds says "Ano" where others say "yes", and that hides the text.
    EXPECT_FALSE(Shows("Bottom/Text"));
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Detail"));
    EXPECT_EQ(Says("Detail/Text (7)"), "Keeper");
    EXPECT_EQ(Calls(), "story.loaded");
    // The timeline stands at 2.6 seconds. One real second at half speed takes it to 3.1, past Exit
    // at 3, and the slowed clock also lets the test see that leaving resets the scale.
    Time::SetTimeScale(0.5F);
    StepSeconds(1);
    EXPECT_EQ(Calls(), "story.loaded guide.end story.end");
    EXPECT_FALSE(overlay->GetObject().IsActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
}

// A wrong index in a UI line is not an invalid command: nothing is logged, and the text already
// shown stays. The centre has its own list of lines, so index 1 is good for the bottom text but
// not there.
TEST_F(Cutscene, AUILineWhoseIndexNamesNoLineDoesNothing) {
    Play();
    player->Commond("UI,0,yes");
    // Drops the errors logged up to here, so that the zero expected in the loop speaks of the one
    // line just sent.
    log.Take(LogType::Error);
    const std::string centre = Says("Center/Text");
    for (const char* line : {"UI,7,yes", "UI,-1,yes", "UI,x,yes", "UI,1,yes,centre"}) {
        player->Commond(line);
        EXPECT_EQ(log.Take(LogType::Error), 0) << line;
        EXPECT_EQ(Says("Bottom/Text"), "Who goes there?") << line;
        EXPECT_TRUE(Shows("Bottom/Text")) << line;
        EXPECT_EQ(Says("Center/Text"), centre) << line;
        EXPECT_TRUE(player->m_cmdList.empty()) << line;
    }
}

// Delay works by setting the speed of the clips to 0 and back to 1, for the timeline as well as
// for the cast. A frozen timeline sends no events, so the wait holds up the whole script.
TEST_F(Cutscene, DelayFreezesEveryClipAndReleasesItLater) {
    Play();
    heroAnim->Play("wave");
    player->Commond("Delay,0.5");
    // At 0.3 seconds the wait of 0.5 still holds and both clips stand at 0; at 0.6 it is over.
    StepSeconds(0.3);
    EXPECT_EQ(logic->GetState("event_7_2")->time, 0);
    EXPECT_EQ(heroAnim->GetState("wave")->time, 0);
    StepSeconds(0.3);
    EXPECT_EQ(logic->GetState("event_7_2")->speed, 1);
    EXPECT_TRUE(player->m_cmdList.empty());

    // Even a wait of zero freezes the clips at once, as its end is only noticed when the next
    // frame runs.
    player->Commond("Delay,0");
    EXPECT_EQ(heroAnim->GetState("wave")->speed, 0);
    Step();
    EXPECT_EQ(heroAnim->GetState("wave")->speed, 1) << "released in the next frame";
}

TEST_F(Cutscene, TwoMovesRunAtOnceEachAtItsSpeedOfScaledTime) {
    Play();
    lamp->SetActive(true);
    // The fields are cast index, target, speed and final angles. The speed counts whole ways per
    // second, not units: at 2 the hero is there after 0.5 seconds, while the lamp at 1 needs a
    // full second. The turn is not spread over the move.
    player->Commond("Move,0,5|0|4,2,0|180|0");
    player->Commond("Move,1,-2|1|9,1,0|0|0");
    EXPECT_NEAR(hero->GetTransform().LocalEulerAngles().y, 180, 1e-3) << "turned at once";
    StepSeconds(0.5);
    EXPECT_EQ(hero->GetTransform().LocalPosition(), (Vector3{5, 0, 4}));
    // The hero has arrived while the lamp is still on its way, so neither move waits for the
    // other.
    EXPECT_LT(lamp->GetTransform().LocalPosition().z, 9);
    StepSeconds(0.55);
    EXPECT_EQ(lamp->GetTransform().LocalPosition(), (Vector3{-2, 1, 9}));
    EXPECT_TRUE(player->m_cmdList.empty());

    Time::SetTimeScale(0);
    // The command is accepted, but at scale 0 it gains no progress, however much real time goes
    // by.
    player->Commond("Move,0,0|0|0,2,0|0|0");
    StepSeconds(1);
    EXPECT_EQ(hero->GetTransform().LocalPosition(), (Vector3{5, 0, 4})) << "no time passes at scale 0";
}

TEST_F(Cutscene, TimeRampsOnScaledTimeAndTimeCloseEndsIt) {
    Play();
    // Start, end and gain per scaled second. As the ramp runs on the clock it changes, it speeds
    // itself up: from 0.2 it reaches about 0.2 * e^0.8 = 0.45 after two real seconds, and 1 after
    // about four.
    player->Commond("Time,0.2,1,0.4");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2F);
    // Two ramps running side by side would double the gain and come to about 0.2 * e^1.6 = 0.99
    // after two seconds, well over the upper bound below.
    player->Commond("Time,0.2,1,0.4");
    StepSeconds(2);
    EXPECT_GT(Time::TimeScale(), 0.35F);
    EXPECT_LT(Time::TimeScale(), 0.55F) << "a second line restarts the ramp instead of running it twice";
    StepSeconds(2.5);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(player->m_cmdList.empty());

    player->Commond("Time,0.2,1,0.4");
    Step();
    // The scale is back at 1 without a frame, whereas the list is looked at after the next Step,
    // when ended commands have been taken out.
    player->Commond("TimeClose");
    EXPECT_EQ(Time::TimeScale(), 1);
    Step();
    EXPECT_TRUE(player->m_cmdList.empty());
}

// Each line and whether it is valid; an invalid one is logged and changes nothing.
TEST_F(Cutscene, LinesAreCheckedBeforeTheyAct) {
    Play();
    // The rows run in order on one cut-scene, so valid rows that change clip speed must be undone
    // before the invalid ones: "Slow,no" follows "Slow,yes,0.5", or the check for a speed of 1
    // would fail later. The row "delay,1" shows that names are case-sensitive.
    const struct {
        const char* line;
        bool isValid;
    } lines[] = {
        {"Active,1,yes", true},
        {"Light,no", true},
        {"Slow,yes,0.5", true},
        {"Slow,no", true},
        {"Stop,no", true},
        {"UI,1,no", true},
        {"Detail,close", true},
        {"Music,no", true},
        {"playAni,0,wave,Loop", true},
        {"playAni,0,idle,Once,1", true},
        {"stopAni,0,wave", true},
        {"TimeClose", true},
        {"delay,1", false},
        {"Fly,1", false},
        {"", false},
        {"Active,2,yes", false},
        {"Active,-1,yes", false},
        {"Active,x,yes", false},
        {"Active,0", false},
        {"playAni,0,dance,Loop", false},
        {"playAni,1,wave,Loop", false},
        {"playAni,0,wave", false},
        {"stopAni,0", false},
        {"Move,0,1|0,2,0|0|0", false},
        {"Move,0,1|0|2,fast,0|90|0", false},
        {"Move,0,1|0|2,2,0|90", false},
        {"Move,9,1|1|1,1,0|90|0", false},
        {"Move,0,1|0|2,2", false},
        {"Slow,yes,abc", false},
        {"Slow,yes", false},
        {"Slow,yes,-1", false},
        {"Delay,soon", false},
        {"Delay", false},
        {"Time,0.5,1", false},
        {"Time,0.5,1,x", false},
        {"UI,0", false},
        {"Detail,show,601,601", false},
        {"Music,yes", false},
        {"Sound", false},
        {"Stop", false},
        {"Light", false},
        {"Scene", false},
    };
    log.Take(LogType::Error);
    for (const auto& [line, isValid] : lines) {
        // The state is read anew for each line, because the valid rows may change it; an invalid
        // one is compared with what stood right before it.
        const Vector3 at = hero->GetTransform().LocalPosition();
        const Vector3 facing = hero->GetTransform().LocalEulerAngles();
        const bool isLampShown = lamp->IsActiveSelf();
        const float scale = Time::TimeScale();
        player->Commond(line);
        EXPECT_EQ(log.Take(LogType::Error, kInvalid), isValid ? 0 : 1) << line;
        if (isValid) continue;
        EXPECT_EQ(hero->GetTransform().LocalPosition(), at) << line;
        EXPECT_EQ(hero->GetTransform().LocalEulerAngles(), facing) << line;
        EXPECT_EQ(lamp->IsActiveSelf(), isLampShown) << line;
        EXPECT_EQ(Time::TimeScale(), scale) << line;
        EXPECT_EQ(heroAnim->GetState("wave")->speed, 1) << line;
        // A rejected line must not stay behind as a running command either, or it could act in a
        // later frame.
        EXPECT_TRUE(player->m_cmdList.empty()) << line;
    }
    // The Move row with index 9 logs this index error besides the general one. The loop takes only
    // errors that contain kInvalid, so this one is still in the log.
    EXPECT_EQ(log.Take(LogType::Error, "XUMU_Cmd_Move 下标错误>>>>>>>>9"), 1);
    EXPECT_EQ(RenderSettings::AmbientLight(), (Color{0.09F, 0.09F, 0.14F, 1}));
    // These last checks show that valid rows did act: "Active,1,yes" showed the lamp,
    // "playAni,0,idle,Once,1" set the wrap mode, and "stopAni,0,wave" ended the looping clip.
    EXPECT_TRUE(lamp->IsActiveSelf());
    EXPECT_EQ(heroAnim->GetState("idle")->wrapMode, WrapMode::Once);
    EXPECT_FALSE(heroAnim->IsPlaying("wave"));
}

TEST_F(Cutscene, TheOverlayTranslatesIdsButNotTheCentreText) {
    // The overlay is called directly, without Play. The centre takes its text as it is, while the
    // bottom line reads its text as an id and looks it up through Lua; text that is no number
    // comes out empty.
    overlay->ShowCenter("501");
    EXPECT_EQ(Says("Center/Text"), "501");
    overlay->ShowText("501");
    EXPECT_EQ(Says("Bottom/Text"), "Who goes there?");
    EXPECT_TRUE(Shows("Top") && Shows("Bottom"));
    overlay->ShowText("hello");
    EXPECT_EQ(Says("Bottom/Text"), "") << "not a number";
    overlay->ShowText("501");
    overlay->ShowDetail("601", "601", "601", "601", "601");
    // Switching the object off and on runs the overlay's own reset, which also hides the detail
    // panel opened just before.
    overlay->GetObject().SetActive(false);
    overlay->GetObject().SetActive(true);
    EXPECT_EQ(Says("Bottom/Text"), "") << "enabling it again clears the last line";
    EXPECT_FALSE(Shows("Detail"));
}

TEST_F(Cutscene, SkipHidesTheOverlayAndTellsBothModulesInOrder) {
    Play();
    Time::SetTimeScale(0.3F);
    // Seven real seconds at 0.3 are 2.1 of game time, enough for the skip button to appear.
    StepSeconds(7);
    ASSERT_TRUE(Shows("Top/Skip"));
    skip->onClick.Invoke();
    EXPECT_FALSE(overlay->GetObject().IsActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Calls(), "story.loaded guide.end story.end");
}

TEST_F(Cutscene, LuaReachesThePlayerItsCommandsAndTheOverlay) {
    Play();
    // Lua counts from 1, so AllObject[1] is slot 0 in C++ and StaticDialogue[2] the second line.
    // An unknown wrap mode gives Default, an unknown command nil, and a number that can't be read
    // makes Init return Error.
    EXPECT_TRUE(Runs(R"(
        local player = SceneObject.Find("JQ7/JuQing2"):GetComponent("XUMU_AniEvent")
        assert(player.AllObject[1].name == "Hero" and XUMU_AniEvent.StaticDialogue[2] == "502")
        player:Commond("Time,0.5,1,0.25")
        local ramp = player:GetCmd("Time")
        assert(ramp.m_timeScale_2 == 1 and not ramp:IsEnd())
        assert(ramp:Init(player, { "Time", "0.5", "x", "1" }) == emXUMU_Cmd_InitResule.Error)
        assert(player:WrapModeConvert("PingPong") == WrapMode.PingPong)
        assert(player:WrapModeConvert("Sideways") == WrapMode.Default)
        assert(player:GetCmd("Nothing") == nil)
        XuMuUI.Instance:ShowCenter("Chapter two")
        assert(XuMuUI.Instance:GetText("not a number") == "")
    )"));
    EXPECT_EQ(Says("Center/Text"), "Chapter two");
    // No frame has run since the Time line, so the ramp still stands at its start value.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5F);
}

TEST_F(Cutscene, APrologueFindsItsPartsAtTheTopOfItsSceneAndTellsTheGuide) {
    // The source fills the scene while Load runs. The player has to be found there by its parts'
    // names, since it has no story object above it.
    Scenes::Current().SetSource([](Scene& scene) {
        const Ref<SceneObject> camera = SceneObject::Create("XuMu02_Camera", scene);
        camera->AddComponent<Camera>();
        camera->AddComponent<Animation>()->AddClip(Clip(5), "camera_xumu02");
        const Ref<SceneObject> logic = SceneObject::Create("logic", scene);
        // The object sleeps until its arrays are filled. Added to an active object, the player
        // would start with empty arrays and end the cut-scene, as an array of the wrong length
        // does.
        logic->SetActive(false);
        logic->AddComponent<Animation>()->AddClip(Clip(5, {Line(0.5F, "UI,1,yes")}), "event_xumu02");
        const Ref<XUMU_AniEvent> prologue = logic->AddComponent<XUMU_AniEvent>();
        prologue->AllObject = {nullptr};
        prologue->ModeName = {"Hero_Scene"};
        // One entry for each of the three arrays, to match the single name in ModeName.
        prologue->Pos = prologue->Rotation = prologue->Scale = {{1, 1, 1}};
        prologue->Ani = {"wave"};
        prologue->ShowFalg = {true};
        prologue->Dialogue = {"501", "502"};
        logic->SetActive(true);
    });
    // Loaded beside the current scene, so the fixture's overlay is still there to show the text.
    Scenes::Current().Load("XuMu02", LoadMode::Add);
    Step();
    const Ref<SceneObject> logic = SceneObject::Find("logic");
    ASSERT_TRUE(logic);
    EXPECT_TRUE(logic->GetComponent<Animation>()->IsPlaying("event_xumu02"));
    EXPECT_TRUE(SceneObject::Find("XuMu02_Camera")->GetComponent<Animation>()->IsPlaying("camera_xumu02"));
    EXPECT_EQ(Calls(), "guide.loaded");
    logic->GetComponent<XUMU_AniEvent>()->ShowLoading();
    EXPECT_EQ(Calls(), "guide.loaded guide.loading");
    // Past the event at 0.5 and also past the two seconds after which a story would show its skip
    // button.
    StepSeconds(3);
    EXPECT_EQ(Says("Bottom/Text"), "Only a traveller.");
    EXPECT_FALSE(Shows("Top/Skip")) << "a prologue has no skip countdown of its own";
}

TEST_F(Cutscene, MissingArraysEndTheCutsceneAtOnce) {
    // With Ani empty the arrays no longer agree in length, which the player logs. Lua gets the two
    // closing calls without a "story.loaded" before them, so a broken cut-scene still hands
    // control back.
    player->Ani.clear();
    Play();
    EXPECT_EQ(log.Take(LogType::Error, "XUMU_AniEvent:Awake 数组长度不一致"), 1);
    EXPECT_EQ(Calls(), "guide.end story.end");
}

TEST_F(Cutscene, AMissingCastMemberOrCameraIsNamed) {
    // The name before "_Scene" is the one looked for and reported.
    player->ModeName = {"Hero_Scene", "Ghost_Scene"};
    Play();
    EXPECT_EQ(log.Take(LogType::Error, "\"Ghost\""), 1);
    EXPECT_EQ(Calls(), "") << "the cut-scene stays in loading";

    DestroyImmediate(cameraAnim->GetObject());
    const Ref<SceneObject> again = SceneObject::Create("JuQing1", logic->GetTransform().Parent());
    again->AddComponent<Animation>();
    // The player starts within AddComponent, as the object is active, so the exception for the
    // absent camera is in the log without a Step.
    again->AddComponent<XUMU_AniEvent>();
    EXPECT_EQ(log.Take(LogType::Exception, "JuQingCamera"), 1);
}

TEST_F(Cutscene, ANameBeyondTheLastSlotIsReportedAndLeftOut) {
    // Three names meet two slots: "Ghost" at index 1 has a slot but no object, and "Lamp" at index
    // 2 has an object but no slot. AllObject is not grown to fit, and the cast found before them
    // keeps its place.
    player->ModeName = {"Hero_Scene", "Ghost_Scene", "Lamp_Scene"};
    Play();
    EXPECT_EQ(log.Take(LogType::Error, "\"Ghost\""), 1);
    EXPECT_EQ(log.Take(LogType::Error, "has no slot 2 for \"Lamp\""), 1);
    EXPECT_EQ(player->AllObject.size(), 2U);
    EXPECT_EQ(player->AllObject[0].Get(), hero.Get());
    EXPECT_EQ(Calls(), "") << "the cut-scene stays in loading";
}

}  // namespace
}  // namespace helvon
