/*
 * Plays the main scene with simulated taps, drags and time, and checks both where the characters
 * go and what the Lua game hears about it. The fixture writes a Main.lua whose MainSceneManager
 * functions append every call to the table `told`; the tests read it back through Told,
 * CommandStart and CommandEnd. Input enters through Player at screen points that ScreenOf projects
 * from the world, and NavBehaviour turns it into walks and into commands uploaded at an interval.
 * Entries stay in `told` for the whole test, so later checks start from a remembered length.
 */
#include <set>

#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "presentation/navigation/NavBehaviour.h"
#include "presentation/navigation/NavClick.h"
#include "presentation/navigation/ScrollCircle.h"
#include "shell/config/AppConst.h"
#include "shell/util/Util.h"
#include "support/LuaManagerTest.h"
#include "support/Player.h"
#include "support/WalledFloor.h"

namespace helvon {
namespace {

// A square of ground with a wall across the middle, a building to one side, the player's own character, another
// character, a canvas as large as the screen and the joystick. The Lua game writes down what it is told.
class MainScene : public LuaManagerTest {
protected:
    // The order matters: the script is on disk and bundle mode is off before the manager starts,
    // because `told` exists only once Main.lua has run. The closing Step lets the new components
    // run for a frame before a test sends input.
    MainScene() {
        WriteFile(Util::DataPath() + "lua/Main.lua", R"lua(
            told = {}
            local function note(name) return function(...) told[#told + 1] = { name, ... } end end
            MainSceneManager = {
                ReceiveClientCommand = note "command", OnClickBuilding = note "building",
                OnClickRole = note "role", OnClickSurface = note "surface", OnEndBuildingNavi = note "arrived",
            }
            function arrived(param) told[#told + 1] = { "callback", param.where } end
            function Main() end
        )lua");
        AppConst::Current().LuaBundleMode = false;
        manager->Init();
        manager->InitStart();

        LayWalledFloor(*surface, 20);
        // The box is one unit high and sits at y -0.5, so its top lies at y 0, level with the
        // floor on which the characters walk. Its 40 by 40 units reach from -20 to 20 on both
        // axes.
        const Ref<BoxCollider> ground = Make<BoxCollider>("Ground");
        ground->GetObject().SetLayer(Layers::Require("Surface"));
        ground->GetTransform().SetPosition({0, -0.5F, 0});
        ground->size = {40, 1, 40};
        building->GetObject().SetLayer(Layers::Require("GuildBuilding"));
        // Centred at (14, 2, 14) with sides of 4, the building covers 12 to 16 in x and z and 0 to
        // 4 in y. The tests tap the middle of its roof, (14, 4, 14), and walk to its near corner,
        // (12, 0, 12).
        building->GetTransform().SetPosition({14, 2, 14});
        building->size = {4, 4, 4};
        building->GetObject().AddComponent<NavClick>()->clickID = 7;

        // High up and behind the hero's side, looking at the origin, so that ground, building and
        // both characters are in view and ScreenOf gives points that can be tapped.
        camera->GetTransform().SetPosition({0, 40, -30});
        camera->GetTransform().LookAt({});
        // The hero starts at z -5 and the wall runs along z 0, so any goal with a positive z
        // forces a way round.
        hero = Role("Hero", {0, 0, -5});
        hero->isMainRole = true;
        hero->sceneCamera = camera;
        other = Role("Other", {-12, 0, 12});
        other->SetObjID("friend-3");

        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        // One canvas unit equals one screen pixel here. The test of the canvas point changes both
        // sizes to get another scale.
        canvas->GetTransform().SetSizeDelta(Screen::Size());
        const Ref<SceneObject> circle = SceneObject::Create("Circle", canvas->GetTransform());
        // The image is 100 units wide, and the drag test finds the knob held at half of that, 50.
        SceneObject::Create("Image", circle->GetTransform())->GetTransform().SetSizeDelta({100, 100});
        joystick = circle->AddComponent<ScrollCircle>();
        Step();
        told().Set("n", Box(0));
    }
    // The interval belongs to the class, not to one character, so a test that changes it would
    // pass its value on to the next.
    ~MainScene() override { NavBehaviour::SetUploadRateTime(0.1F); }

    // Builds a character that can be tapped, through its capsule on the Role layer, and that can
    // walk, through the agent assigned by hand. It is nobody's main role until the caller says so.
    Ref<NavBehaviour> Role(const std::string& name, Vector3 at) {
        const Ref<SceneObject> role = SceneObject::Create(name);
        role->GetTransform().SetPosition(at);
        role->SetLayer(Layers::Require("Role"));
        role->AddComponent<CapsuleCollider>();
        const Ref<NavBehaviour> nav = role->AddComponent<NavBehaviour>();
        nav->agent = role->AddComponent<NavMeshAgent>();
        nav->agent->speed = 8;
        return nav;
    }

    LuaTable told() { return manager->State().GetTable("told"); }
    // What the Lua game was told, one line each, from the n-th call on.
    std::vector<std::string> Told(int from = 1) {
        std::vector<std::string> lines;
        const LuaTable all = told();
        // Lua counts from 1, and so does `from`. Field 1 of an entry is the name that was noted,
        // and the arguments follow from field 2.
        for (int i = from; i <= all.Length(); ++i) {
            const LuaTable call = all.Get<LuaTable>(i);
            std::string line = call.Get<std::string>(1);
            if (line == "command") line += " " + std::to_string(call.Get<int>(2));
            if (line == "building" || line == "arrived") line += " " + std::to_string(call.Get<int>(2));
            // Characters are known by a string id and buildings by a number, hence the two ways to
            // read field 2. A surface entry stays a bare word.
            if (line == "role" || line == "callback") line += " " + call.Get<std::string>(2);
            lines.push_back(line);
        }
        return lines;
    }
    // The index counts all entries in `told`, not just commands, and has to name a command: those
    // carry the start in field 3 and the end in field 4.
    Vector3 CommandEnd(int index) { return Unbox<Vector3>(told().Get<LuaTable>(index).Get<Value>(4)); }
    Vector3 CommandStart(int index) { return Unbox<Vector3>(told().Get<LuaTable>(index).Get<Value>(3)); }
    Vector2 ScreenOf(Vector3 point) { return camera->WorldToScreenPoint(point).XY(); }

    // These initialisers run after the base class is built and before the constructor's body,
    // which relies on it: the body places surface, building and camera, while the last three stay
    // empty until it fills them.
    Ref<NavMeshSurface> surface = Make<NavMeshSurface>("Land");
    Ref<BoxCollider> building = Make<BoxCollider>("Inn");
    Ref<Camera> camera = Make<Camera>("Main Camera");
    Ref<NavBehaviour> hero;
    Ref<NavBehaviour> other;
    Ref<ScrollCircle> joystick;
};

// Taps twice within one interval of a second, so that the second goal replaces the first before
// anything is uploaded.
TEST_F(MainScene, AGroundTapWalksRoundTheWallAndTwoTapsMakeOneUpload) {
    NavBehaviour::SetUploadRateTime(1);
    // Starts the count for the interval afresh, so that both taps fall before the upload and the
    // 0.9 seconds below are enough to reach it.
    hero->fixedCounting = 0;
    Player::Tap(ScreenOf({3, 0, 6}));
    Player::Tap(ScreenOf({0, 0, 6}));
    EXPECT_EQ(Told(), (std::vector<std::string>{"surface", "surface"}));
    EXPECT_TRUE(hero->IsCompleteAgent());
    StepSeconds(0.9);
    ASSERT_EQ(Told(), (std::vector<std::string>{"surface", "surface", "command 2"})) << "the newer command only";
    // Entries 1 and 2 are the taps, so the command is entry 3. An x near 0 shows the second goal;
    // the first had x 3.
    EXPECT_NEAR(CommandEnd(3).x, 0, 0.3F);
    EXPECT_NEAR(CommandEnd(3).z, 6, 0.3F);

    bool roundTheWall = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            const Vector3 at = hero->GetTransform().Position();
            // Start and goal both have x 0, so only the places on the way can prove the detour.
            // The flag is gathered at every check and stays set: near the wall's line, within 0.6
            // of z 0, the hero must be more than 5 units out to the side.
            roundTheWall = roundTheWall || (std::abs(at.z) < 0.6F && std::abs(at.x) > 5);
            return !hero->IsCompleteAgent();
        },
        10));
    EXPECT_TRUE(roundTheWall);
    EXPECT_LE(Distance(hero->GetTransform().Position(), {0, 0, 6}), 2.1F) << "it stops within the point distance";
    // The stop goes out as command 1 with the next upload, so the wait is longer than the interval
    // of one second.
    StepSeconds(1.1);
    EXPECT_EQ(Told(4), (std::vector<std::string>{"command 1"}));
}

TEST_F(MainScene, TapsOnBuildingsAndCharactersAreReportedAndWalksToBuildingsCallBack) {
    Player::Tap(ScreenOf({14, 4, 14}));
    EXPECT_EQ(Told(), (std::vector<std::string>{"building 7"}));
    EXPECT_FALSE(hero->IsCompleteAgent()) << "the Lua game decides";
    Player::Wait(0.2);
    Player::Tap(ScreenOf({-12, 1, 12}));
    EXPECT_EQ(Told(2), (std::vector<std::string>{"role friend-3"}));

    LuaTable param = manager->State().NewTable();
    param.Set("where", Box(std::string("inn")));
    // The start is about 20.8 units away, well beyond the ten at which the walk ends, so there is
    // a real way to go. No id is passed, yet the arrival reports 7, the id of the building tapped
    // above.
    hero->MoveToBuilding(12, 0, 12, manager->State().GetFunction("arrived"), param);
    const int before = told().Length();
    ASSERT_TRUE(StepUntil([&] { return !hero->IsCompleteAgent(); }, 10));
    // The arrival is uploaded in its own frame, without waiting for the interval.
    EXPECT_EQ(Told(before + 1), (std::vector<std::string>{"command 2", "arrived 7", "callback inn", "command 1"}));
    EXPECT_GT(Distance(hero->GetTransform().Position(), {12, 0, 12}), 5) << "it stops ten units short";
    EXPECT_FALSE(hero->mIsAutoRuningToBuilding);
}

// A script error in the callback must not leave the walk half finished: the flag and the stored
// function are cleared all the same, and the next walk is an ordinary one.
TEST_F(MainScene, ACallbackThatRaisesStillEndsTheWalkToTheBuilding) {
    // Replaces the script's `arrived` before GetFunction fetches it; the other way round, the walk
    // would hold the function that does not raise.
    ASSERT_TRUE(Runs("function arrived(param) told[#told + 1] = { 'callback' }; error('no such panel') end"));
    hero->MoveToBuilding(12, 0, 12, manager->State().GetFunction("arrived"), manager->State().NewTable());
    ASSERT_TRUE(StepUntil([&] { return !hero->IsCompleteAgent(); }, 10));
    EXPECT_EQ(log.Take(LogType::Exception, "no such panel"), 1);
    EXPECT_FALSE(hero->mIsAutoRuningToBuilding);
    EXPECT_FALSE(hero->mOnMoveBuildingEndCallbackFunc);

    const int before = told().Length();
    hero->MoveTo(0, 0, -5);
    ASSERT_TRUE(StepUntil([&] { return !hero->IsCompleteAgent(); }, 10));
    EXPECT_LE(Distance(hero->GetTransform().Position(), {0, 0, -5}), 2.1F)
        << "the point's distance, not the building's";
    const std::vector<std::string> after = Told(before + 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "callback"), 0) << "the callback is not called again";
}

TEST_F(MainScene, APlaceThatIsNoNumberIsRefused) {
    manager->State().SetGlobal("hero", Box(hero));
    const Vector3 at = hero->GetTransform().Position();
    // Feeds 0/0 and 1/0 into different argument places of each method. The message has to name the
    // method followed by "(", and since that is a pattern character in Lua, `find` is told to
    // search plainly.
    EXPECT_TRUE(Runs(R"(
        local nan, far = 0/0, 1/0
        for _, call in ipairs {
            { "Stand", nan, 0, 0, 0, 0, 0 }, { "Stand", 0, far, 0, 0, 0, 0 }, { "Stand", 0, 0, 0, 0, nan, 0 },
            { "MoveTo", 0, 0, nan }, { "MoveFromTo", nan, 0, 0, 1, 0, 1 }, { "MoveFromTo", 0, 0, -5, 1, 0, -far },
            { "MoveOffSetTo", nan, 0, 0 }, { "MoveToBuilding", 12, nan, 12, print, {} },
        } do
            local ok, message = pcall(hero[call[1]], hero, unpack(call, 2))
            assert(not ok and message:find(call[1] .. "(", 1, true) and message:find("not a finite number", 1, true),
                   call[1] .. ": " .. tostring(message))
        end)"));
    StepSeconds(1);
    EXPECT_EQ(hero->GetTransform().Position(), at);
    EXPECT_FALSE(hero->IsCompleteAgent()) << "no walk began";
    EXPECT_FALSE(hero->mIsAutoRuningToBuilding);
    // One of the refused Stand calls had its bad number among the angles, so the rotation is
    // checked as well as the place.
    EXPECT_TRUE(std::isfinite(hero->GetTransform().EulerAngles().y));
    // After all the refusals a proper call still works.
    hero->Stand(1, 0, -4, 0, 90, 0);
    EXPECT_NEAR(hero->GetTransform().Position().x, 1, 1e-3);
    EXPECT_NEAR(hero->GetTransform().Position().z, -4, 1e-3);
}

// Follows one drag from press to release: the joystick appears only beyond six units, steers while
// held and hides afterwards.
TEST_F(MainScene, ADragBringsUpTheJoystickWhichSteersAndEndsStanding) {
    const Vector2 start = Screen::Size() / 2;
    Player::Press(start);
    Player::MoveTo(start + Vector2{0, 6});
    EXPECT_FALSE(joystick->GetObject().IsActiveSelf()) << "six units are within the tap distance";
    Player::MoveTo(start + Vector2{0, 7});
    ASSERT_TRUE(joystick->GetObject().IsActiveSelf());
    EXPECT_TRUE(hero->isRemoteDraging);
    Player::MoveTo(start + Vector2{0, 200});
    EXPECT_NEAR(joystick->Knob()->AnchoredPosition().y, 50, 1e-3) << "held to the radius";
    // The knob points straight up, yet x is 0.7071, the root of one half: the stick is turned by
    // 45 degrees against the world's axes, so the walk below changes both x and z.
    EXPECT_NEAR(joystick->mCirCleValue.x, 0.7071F, 1e-3);

    const Vector3 from = hero->GetTransform().Position();
    const int before = told().Length();
    Player::Wait(1);
    const Vector3 to = hero->GetTransform().Position();
    EXPECT_LT(to.x, from.x - 0.2F) << "knob up walks towards -x";
    EXPECT_LT(to.z, from.z - 0.2F) << "and -z";
    const std::vector<std::string> steering = Told(before + 1);
    // One second at an interval of 0.1 makes about ten uploads; 8 to 12 leaves room for where the
    // frames fall.
    EXPECT_GE(steering.size(), 8U);
    EXPECT_LE(steering.size(), 12U);
    EXPECT_TRUE(std::all_of(steering.begin(), steering.end(), [](auto& line) { return line == "command 6"; }));

    Player::Release();
    Step(3);
    EXPECT_FALSE(joystick->GetObject().IsActiveSelf());
    EXPECT_FALSE(hero->isRemoteDraging);
    const int last = told().Length();
    EXPECT_EQ(Told(last).front(), "command 6");
    // Letting go is told as one more steering command whose start and end are the same point, the
    // place where the hero stands.
    EXPECT_EQ(CommandStart(last), CommandEnd(last));
    EXPECT_LT(Distance(CommandEnd(last), hero->GetTransform().Position()), 0.1F);
}

// A command set on another character stays pending: neither a direct SendCommand nor half a
// second, five intervals long, uploads it. The rest covers odd input: a null object counts as
// destroyed, and an unknown component name is passed over without an error.
TEST_F(MainScene, OtherCharactersNeverUploadAndUnknownComponentsAreNotAdded) {
    other->SetCommand(3, {}, {1, 2, 3}, {});
    other->SendCommand();
    StepSeconds(0.5);
    EXPECT_EQ(Told(), std::vector<std::string>{});
    EXPECT_TRUE(other->needSendCommand);

    EXPECT_EQ(hero->GetAnimPlayingName(), "") << "no animation component";
    EXPECT_TRUE(NavBehaviour::IsDestroy(nullptr));
    NavBehaviour::AddObjectComponent(&other->GetObject(), "NoSuchThing");
    NavBehaviour::AddObjectComponent(&other->GetObject(), "NavClick");
    EXPECT_TRUE(other->GetObject().GetComponent<NavClick>());
}

TEST_F(MainScene, TheCanvasPointOfATapHalvesTheScreenInWholePixels) {
    // Odd sizes bring out the rounding. Half of 721 is taken as 360 and half of 1281 as 640. The
    // canvas is twice as wide as the screen, so x is (400 - 360) * 2 = 80, where an exact half
    // would give 79; the height has scale 1, so y is 300 - 640 = -340.
    Screen::SetSize(721, 1281);
    SceneObject::Find("Canvas")->GetTransform().SetSizeDelta({1442, 1281});
    Player::Tap(Vector2{400, 300});
    ASSERT_EQ(Told().at(0), "surface");
    const LuaTable call = told().Get<LuaTable>(1);
    EXPECT_EQ(call.Get<float>(5), (400 - 360) * 2);
    EXPECT_EQ(call.Get<float>(6), 300 - 640);
}

// Gives both characters the same clips and a draw that always succeeds, so that the main role and
// the joystick flag alone decide who plays "bow".
TEST_F(MainScene, OnlyThePlayersOwnCharacterDrawsIdleClipsAndNotInAFrameThatInputEnded) {
    for (const Ref<NavBehaviour>& role : {hero, other}) {
        const Ref<Animation> animation = role->GetObject().AddComponent<Animation>();
        for (const char* name : {"stand", "bow"}) {
            auto clip = std::make_shared<AnimationClip>();
            clip->name = name;
            clip->length = 1;
            clip->wrapMode = WrapMode::Loop;
            animation->AddClip(clip, name);
        }
        role->ani = animation;
        role->SetRandomAniAtLeastTime(1, 0);  // Every draw plays a clip.
    }
    hero->isRemoteDraging = true;  // The ground does not hear taps while the joystick steers.
    Step(3);
    EXPECT_NE(hero->GetAnimPlayingName(), "bow");
    EXPECT_NE(other->GetAnimPlayingName(), "bow");
    hero->isRemoteDraging = false;
    Step(3);
    EXPECT_EQ(hero->GetAnimPlayingName(), "bow");
    EXPECT_NE(other->GetAnimPlayingName(), "bow");
}

TEST_F(MainScene, IdleClipsComeFromTheListAndGiveWayToStanding) {
    const Ref<Animation> animation = hero->GetObject().AddComponent<Animation>();
    for (const char* name : {"stand", "run", "wave", "bow"}) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = 1;
        clip->wrapMode = WrapMode::Loop;
        animation->AddClip(clip, name);
    }
    hero->ani = animation;
    hero->SetAutoPlayRandomAnim(false);
    std::set<std::string> played;
    // Forty draws between two clips make it practically certain that both turn up, so the set can
    // be compared exactly.
    for (int i = 0; i < 40; ++i) {
        hero->PlayRandomAnim();
        played.insert(hero->GetAnimPlayingName());
    }
    EXPECT_EQ(played, (std::set<std::string>{"wave", "bow"})) << "every clip but run and stand";
    // Once a list is given, draws come from it alone, and "wave" no longer appears.
    hero->AddRandomAnimName({"bow"});
    for (int i = 0; i < 10; ++i) {
        hero->PlayRandomAnim();
        EXPECT_EQ(hero->GetAnimPlayingName(), "bow");
    }

    hero->SetAutoPlayRandomAnim(true);
    StepSeconds(0.5);
    EXPECT_EQ(hero->GetAnimPlayingName(), "bow") << "not yet its length";
    // Brings the time to 1.1 seconds, just past the clip's length of 1.
    StepSeconds(0.6);
    EXPECT_EQ(hero->GetAnimPlayingName(), "stand");
    // Certain draws are switched on only now; any sooner, "bow" could start again at once and hide
    // the return to "stand".
    hero->SetRandomAniAtLeastTime(2, 0);  // A draw from 1 up to 2 is always 1.
    Step(2);
    EXPECT_EQ(hero->GetAnimPlayingName(), "bow");
}

}  // namespace
}  // namespace helvon
