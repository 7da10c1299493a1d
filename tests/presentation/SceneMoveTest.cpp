/*
 * Simulates pointer input against two camera-panning components and checks where the rig stops and
 * what their listeners report. The DragPan fixture supplies a rig, its camera, vertical bounds and
 * a box to tap, while Lua functions append what they hear to a global table that the tests read
 * back. The later tests build a second rig in local space and one with a guide step, because there
 * the parent's offset or the order of notifications matters. Rigs are positioned before their
 * bounds are set, and taps meant to count are spaced by waits.
 */
#include "engine/world/physics/BoxCollider.h"
#include "presentation/scene/ChangJingMove.h"
#include "presentation/scene/GameObjectAttr.h"
#include "presentation/scene/SceneMove.h"
#include "support/LuaManagerTest.h"
#include "support/LuaTest.h"
#include "support/Player.h"
#include "uitoolkit/pointer/ZuGuideStep.h"

namespace helvon {
namespace {

// The rig starts at height 10 between the bounds 0 and 12, so an upward pan has 2 units of room
// before it must stop.
class DragPan : public LuaTest {
protected:
    DragPan() {
        const Ref<SceneObject> rig = SceneObject::Create("Rig");
        // The camera hangs under the rig before the component is added. No test assigns mCamera,
        // so the component has to find it by itself.
        Make<Camera>("Camera", rig->GetTransform());
        rig->GetTransform().SetPosition({0, 10, -20});
        move = rig->AddComponent<SceneMove>();
        move->SetMax(12);
        move->SetMin(0);
        // An entry joins the object's name and the tag of the table given at registration, so
        // "House:name" tells both what was hit and which registration answered.
        lua.DoString("taps = {} function tapped(object, table) taps[#taps + 1] = object.name .. ':' .. table.tag end");
        house = Make<BoxCollider>("House");
        house->GetObject().SetLayer(9);
        house->size = {4, 4, 4};
    }

    int Taps() { return lua.GetTable("taps").Length(); }
    // The house stands at the origin, so projecting the zero vector gives its centre on screen. It
    // is worked out at the call and so follows the rig.
    Vector2 HousePoint() { return move->mCamera->WorldToScreenPoint({}).XY(); }
    LuaTable Tagged(const char* tag) {
        const LuaTable table = lua.NewTable();
        table.Set("tag", Box(std::string(tag)));
        return table;
    }

    Ref<SceneMove> move;
    Ref<BoxCollider> house;
};

TEST_F(DragPan, ADragPansUpToTheBoundAndStaysThere) {
    ASSERT_TRUE(move->mCamera);
    const Vector2 start{360, 640};
    Player::Press(start);
    Player::MoveTo(start + Vector2{5, -20});
    Player::MoveTo(start + Vector2{10, -40});
    const float y = move->GetTransform().Position().y;
    EXPECT_GT(y, 10) << "dragging down raises the rig";
    // A pull of 600 goes far beyond the 2 units left. The rig must land on the bound exactly, and
    // the 20 sideways must not show in x.
    Player::MoveTo(start + Vector2{20, -600}, 4);
    EXPECT_EQ(move->GetTransform().Position(), (Vector3{0, 12, -20}));
    Player::MoveTo(start + Vector2{30, -700});
    EXPECT_EQ(move->GetTransform().Position(), (Vector3{0, 12, -20}));
    Player::Release();
    EXPECT_EQ(Taps(), 0) << "a drag is no tap";
}

TEST_F(DragPan, TapsCallTheListenerOfTheClickKeyNoFasterThanTheGap) {
    move->AddListener("House", lua.GetFunction("tapped"), Tagged("name"));
    Player::Tap(HousePoint());
    ASSERT_EQ(Taps(), 1);
    EXPECT_EQ(lua.GetTable("taps").Get<std::string>(1), "House:name");

    // The same object now has the key "Shop" while the listener for "House" stays registered, so
    // the tag shows which of the two was chosen.
    move->AddListenerWithAttr(&house->GetObject(), "Shop", lua.GetFunction("tapped"), Tagged("attr"));
    Player::Wait(0.1);
    Player::Tap(HousePoint());
    EXPECT_EQ(Taps(), 1) << "too soon after the last";
    // The refused tap is itself 0.6 s old by now, so the next one is due whether or not a refused
    // tap restarts the gap.
    Player::Wait(0.6);
    Player::Tap(HousePoint());
    ASSERT_EQ(Taps(), 2);
    EXPECT_EQ(lua.GetTable("taps").Get<std::string>(2), "House:attr") << "matched by its key, not its name";

    // The listener for "House" is still there, yet the tap stays silent: an object with a key of
    // its own does not fall back to its name.
    move->RemoveListener("Shop");
    // Without this wait the silence could come from the gap and not from the removal.
    Player::Wait(0.6);
    Player::Tap(HousePoint());
    EXPECT_EQ(Taps(), 2);
}

TEST_F(DragPan, WithoutAnAxisNothingPansAndStopsOutOfRangeAreIgnored) {
    move->ChangeToYMove(false);
    const Vector3 before = move->GetTransform().Position();
    Player::Drag({{360, 640}, {380, 500}, {400, 300}});
    EXPECT_EQ(move->GetTransform().Position(), before);

    move->SetPosArr({5, 9});
    // Two stops make 0 and 1 the valid indices; -1 and 2 lie just outside on either side.
    for (const int index : {-1, 2}) move->MoveToIndex(index);
    EXPECT_EQ(move->GetTransform().Position(), before);
    move->MoveToIndex(1);
    // Index 1 picks the second stop, 9, which replaces z and leaves x and y alone.
    EXPECT_EQ(move->GetTransform().Position(), (Vector3{before.x, before.y, 9}));
}

TEST_F(DragPan, TheLocalVariantPansUpWithASidewaysDragInLocalSpace) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    // The offset makes the two spaces differ: local x 0 is world x 100, so a mix-up shows.
    holder->GetTransform().SetPosition({100, 0, 0});
    const Ref<SceneObject> rig = SceneObject::Create("LocalRig", holder->GetTransform());
    Make<Camera>("Camera", rig->GetTransform());
    rig->GetTransform().SetLocalPosition({0, 10, -20});
    const Ref<ChangJingMove> local = rig->AddComponent<ChangJingMove>();
    EXPECT_FALSE(local->isChangeYMove);
    local->SetChangeYMove(true);
    local->SetMax(14);
    local->SetMin(0);
    // The bound takes its height from SetMax and the other two coordinates from the rig, which
    // therefore has to be in place first.
    EXPECT_EQ(local->mMaxVec, (Vector3{0, 14, -20})) << "in local space";

    const Vector2 start{360, 640};
    Player::Press(start);
    // The pointer goes further sideways than down, 40 against 10 in the end, so the sideways part
    // drives the pan.
    Player::MoveTo(start + Vector2{-20, -5});
    Player::MoveTo(start + Vector2{-40, -10});
    EXPECT_GT(rig->GetTransform().LocalPosition().y, 10) << "a drag to the left raises it";
    Player::MoveTo(start + Vector2{-600, -20}, 4);
    EXPECT_EQ(rig->GetTransform().LocalPosition(), (Vector3{0, 14, -20}));
    Player::Release();

    local->SetPosArr({-8});
    local->MoveToIndex(0);
    // The stop sets the local z to -8 and keeps the height of 14 that the drag reached.
    EXPECT_EQ(rig->GetTransform().LocalPosition(), (Vector3{0, 14, -8}));
    EXPECT_FLOAT_EQ(rig->GetTransform().Position().x, 100);
}

// The guide is told of a tap on its step before the tapped object's listener hears of it.
class LocalPanGuide : public LuaManagerTest {};

TEST_F(LocalPanGuide, ATapOnAGuideStepTellsTheGuideFirst) {
    const Ref<SceneObject> rig = SceneObject::Create("Rig");
    const Ref<Camera> camera = Make<Camera>("Camera", rig->GetTransform());
    rig->GetTransform().SetPosition({0, 10, -20});
    const Ref<ChangJingMove> move = rig->AddComponent<ChangJingMove>();
    const Ref<BoxCollider> gate = Make<BoxCollider>("Gate");
    gate->GetObject().SetLayer(9);
    gate->size = {2, 2, 2};
    // The boxes are 2 wide and centred at -2 and 2, so they span -3 to -1 and 1 to 3 and a tap can
    // hit just one.
    gate->GetTransform().SetPosition({-2, 0, 0});
    gate->GetObject().AddComponent<ZuGuideStep>()->stepID = 7;
    const Ref<BoxCollider> fence = Make<BoxCollider>("Fence");
    fence->GetObject().SetLayer(9);
    fence->size = {2, 2, 2};
    fence->GetTransform().SetPosition({2, 0, 0});
    // Guide and listener write to one list, which is what makes their order visible.
    ASSERT_TRUE(Runs(R"lua(
        heard = {}
        GuideManager = { OnClick = function(step) heard[#heard + 1] = "guide " .. step end }
        function tapped(object, table) heard[#heard + 1] = object.name .. " " .. table.tag end
    )lua"));
    LuaState& lua = manager->State();
    const LuaTable gateTable = lua.NewTable();
    gateTable.Set("tag", Box(std::string("gate")));
    const LuaTable fenceTable = lua.NewTable();
    fenceTable.Set("tag", Box(std::string("fence")));
    move->AddListener("Gate", lua.GetFunction("tapped"), gateTable);
    move->AddListener("Fence", lua.GetFunction("tapped"), fenceTable);

    Player::Wait(0.6);
    // Press and release are separate here so that IsClickUI can be asked while the pointer is
    // down.
    Player::Press(camera->WorldToScreenPoint({-2, 0, 0}).XY());
    EXPECT_FALSE(move->IsClickUI()) << "a collider of the scene is no interface";
    Player::Release();
    Player::Wait(0.6);
    Player::Tap(camera->WorldToScreenPoint({2, 0, 0}).XY());
    EXPECT_TRUE(Runs("same(heard, { 'guide 7', 'Gate gate', 'Fence fence' })")) << "no step, no guide";
}

}  // namespace
}  // namespace helvon
