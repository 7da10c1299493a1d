/*
 * Checks the native side of the toolkit in a small world with one canvas: pools that reuse
 * objects, cards that are dragged between slots, sorting by several keys, and rectangles that
 * adapt to the screen's shape and notch. Tests build their objects under the canvas, let time pass
 * with Step or StepSeconds, and then read transforms back. Rectangles are measured in canvas
 * units, while the player's points and the notch are in screen pixels, so many expected numbers
 * include the scale between the two.
 */
#include "engine/render/Screen.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/world/pool/SpawnPool.h"
#include "support/Player.h"
#include "support/WorldTest.h"
#include "uitoolkit/fitting/ScreenAdaptation.h"
#include "uitoolkit/lists/DragImagePosTool.h"
#include "uitoolkit/lists/ZuSortTool.h"
#include "uitoolkit/lists/ZuSpawnPool.h"

namespace helvon {
namespace {

using testing::ElementsAre;
using Mode = ScreenAdaptation::EAdaptationMode;

class ToolkitTest : public WorldTest {
protected:
    static Transform& Add(const std::string& name, const SceneNode& parent, Vector2 position = {}) {
        // The new object hangs under its parent from the start, so the position that follows is
        // measured within that parent.
        Transform& place = SceneObject::Create(name, parent.GetTransform())->GetTransform();
        place.SetAnchoredPosition(position);
        return place;
    }

    Transform& Fitted(Mode mode, Vector2 size) {
        // Several calls in one test share the canvas, so the scaler is added once and found again
        // later.
        canvas->GetObject().GetOrAddComponent<CanvasScaler>();
        Transform& place = Add("Fitted", *canvas);
        place.SetSizeDelta(size);
        place.GetObject().AddComponent<ScreenAdaptation>()->mAdaptationMode = mode;
        // The mode is set after the component is added and before the first step, and the fitted
        // size can be read once that step has run.
        Step();
        return place;
    }

    Ref<Canvas> canvas = Make<Canvas>("Canvas");
};

TEST_F(ToolkitTest, APoolReusesWhatIsReturnedAndCullsTheRestLater) {
    Transform& item = Add("Item", *canvas);
    item.SetLocalScale({2, 2, 2});
    const auto pool = Make<ZuSpawnPool>("Pool", canvas->GetTransform());
    pool->Init(item, pool->GetTransform());
    const Ref<Transform> first = pool->Instantiate();
    first->SetLocalPosition({5, 5, 5});
    first->SetLocalScale({});
    // With the first one this makes 15 instances, more than the pool keeps idle for long.
    for (int i = 0; i < 14; ++i) pool->Instantiate();

    pool->DestroyAll();
    // The first one handed out is also the first to be reused, with its position cleared and its
    // scale taken from the template again, although it was set to zero in between.
    EXPECT_EQ(pool->Instantiate(), first);
    EXPECT_EQ(first->LocalPosition(), Vector3{});
    EXPECT_EQ(first->LocalScale(), item.LocalScale());
    StepSeconds(59);
    EXPECT_EQ(pool->GetTransform().ChildCount(), 15);
    StepSeconds(2);
    // Of the 14 idle instances four are gone after a minute, which leaves ten idle ones and the
    // one in use.
    EXPECT_EQ(pool->GetTransform().ChildCount(), 11);
}

TEST_F(ToolkitTest, ANamedPoolPreloadsAndAtItsCapTakesTheOldestBack) {
    Transform& item = Add("Item", *canvas);
    const auto pool = Make<SpawnPool>("TextPool(Clone)");
    pool->CreatePrefabPool(
        {.prefab = item, .preloadAmount = 2, .limitInstances = true, .limitAmount = 2, .limitFIFO = true});
    EXPECT_EQ(pool->GetTransform().ChildCount(), 2);
    // The pool of the object "TextPool(Clone)" is found as "Text": the ending is not part of its
    // name.
    const Ref<Transform> oldest = SpawnPool::Named("Text")->Spawn(item, {}, {}, canvas->GetTransform());
    pool->Spawn(item);
    // Both permitted instances are out, so the third request takes back the one that was spawned
    // first.
    EXPECT_EQ(pool->Spawn(item, {}, {}, canvas->GetTransform()), oldest);

    Destroy(pool->GetObject());
    Step();
    // The instance goes with its pool although it hung under the canvas, and the pool's name is
    // free again.
    EXPECT_FALSE(oldest || SpawnPool::Named("Text"));
}

TEST_F(ToolkitTest, LineupCardsTradePlacesOrSnapBack) {
    Transform& layer = Add("PopPanel", Add("GuiCamera", *canvas));
    Transform& cards = Add("Cards", layer);
    std::vector<Ref<SceneObject>> slots;
    for (int place = 1; place <= 6; ++place) {
        // The places lie 150 apart, from -350 to 400, and each card starts exactly on its slot.
        const Vector2 position{0, static_cast<float>(place) * 150 - 500};
        slots.emplace_back(Add(fmt::format("Slot{}", place), layer, position).GetObject());
        Add(fmt::format("Card{}", place), cards, position);
    }
    const auto tool = layer.GetObject().AddComponent<DragImagePosTool>();
    tool->AddVariables(canvas->GetObject(), layer.GetObject(), cards.GetObject(), slots);
    std::vector<int> heard;
    tool->AddListener(
        Unbox<LuaFunction>(Box(std::function([&](int from, int to) { heard.insert(heard.end(), {from, to}); }))));
    Step();

    const auto at = [&](int place, float aside = 0) { return Player::PointOf(*slots[place - 1]) + Vector2{aside, 0}; };
    // The first drag starts 47 pixels beside the card and picks nothing up. The second lets go 60
    // pixels beside a slot, too far, so the card returns. The third lets go 47 pixels beside one,
    // which is near enough, and cards 2 and 5 trade places.
    Player::Drag({at(1, 47), at(3)});
    Player::Drag({at(1), at(3, 60)});
    Player::Drag({at(2), at(5, 47)});
    EXPECT_THAT(heard, ElementsAre(2, 5));
    for (const auto& [card, place] : {std::pair{1, 1}, {2, 5}, {5, 2}}) {
        const SceneObject& object = tool->cds[card - 1]->CardRectTransform->GetObject();
        // A card's object is renamed to the place it lies on, while its position in cds stays what
        // it was.
        EXPECT_EQ(object.Name(), std::to_string(place));
        EXPECT_EQ(Player::PointOf(object), at(place));
    }
}

TEST_F(ToolkitTest, KeysSortByTheirConditionsInTurn) {
    // The first number decides: -4 comes before 1 and 1 before 2. Between a and b, which share the
    // 1, the second number does, 3 before 9.
    EXPECT_THAT(ZuSortTool::Sort({{"c", {2, 1}}, {"b", {1, 9}}, {"a", {1, 3}}, {"z", {-4, 7}}}),
                ElementsAre("z", "a", "b", "c"));
}

TEST_F(ToolkitTest, OnATallScreenEachModeGrowsItsOwnWay) {
    Screen::SetSize(1080, 2400);
    // At 1.5 pixels to the unit the canvas measures 720 by 1600. HeightAspect adds what that is
    // above 1280: 1000 + 320 = 1320. FillPreserveAspect enlarges 720 by 1280 by 1600 / 1280 =
    // 1.25, to 900 by 1600.
    for (const auto& [mode, size] : {std::pair<Mode, Vector2>{Mode::HeightAspect, {720, 1320}},
                                     {Mode::AutoAspect, {720, 1320}},
                                     {Mode::WidthAspect, {720, 1000}},
                                     {Mode::FillPreserveAspect, {900, 1600}},
                                     {Mode::Fill, {720, 1600}},
                                     {Mode::TiledHeight, {720, 2400}}}) {
        EXPECT_LT(Distance(Fitted(mode, {720, 1000}).GetRect().Size(), size), 0.01) << static_cast<int>(mode);
    }

    // The notch takes 150 of the screen's 2400 pixels, and so 100 of the canvas's 1600 units.
    const Transform& bar = Fitted(Mode::TopBlack, {720, 1000});
    // The same notch is reported twice, and the bar must not shrink a second time.
    for (int repeat = 0; repeat < 2; ++repeat) ScreenAdaptation::ReceiveNotchFitMsg(150);
    EXPECT_NEAR(bar.SizeDelta().y, -100, 0.01);
    // Its top edge meets the foot of the notch: half of what it lost lies above its middle.
    EXPECT_NEAR(bar.AnchoredPosition().y, -50, 0.01);
    EXPECT_NEAR(Player::PointOf(bar.GetObject()).y + bar.GetRect().height * 1.5F / 2, 2400 - 150, 0.5) << "in pixels";
}

TEST_F(ToolkitTest, ARectangleFitsByTheCanvasItStandsOnWhateverItsName) {
    Screen::SetSize(1080, 2400);
    // This canvas stands beside the fixture's own one and has another name. The height still grows
    // by 1600 - 1280 = 320, by the scaler of the canvas above the rectangle.
    const auto main = Make<Canvas>("MainCanvas");
    main->GetObject().AddComponent<CanvasScaler>()->referenceResolution = {720, 1280};
    Transform& place = Add("Fitted", *main);
    place.SetSizeDelta({720, 1000});
    place.GetObject().AddComponent<ScreenAdaptation>()->mAdaptationMode = Mode::HeightAspect;
    Step();
    EXPECT_NEAR(place.GetRect().height, 1320, 0.01);
}

TEST_F(ToolkitTest, TheStripUnderTheNotchIsAsTallAsTheNotchOnACanvasThatMatchesHeight) {
    Screen::SetSize(1080, 2400);
    const auto main = Make<Canvas>("MainCanvas");
    const Ref<CanvasScaler> scaler = main->GetObject().AddComponent<CanvasScaler>();
    scaler->referenceResolution = {720, 1280};
    // With 1 the scale follows the height alone: 2400 / 1280 = 1.875 pixels to the unit, where the
    // width would give 1.5.
    scaler->matchWidthOrHeight = 1;
    Transform& bar = Add("Bar", *main);
    bar.SetSizeDelta({720, 1000});
    bar.GetObject().AddComponent<ScreenAdaptation>()->mAdaptationMode = Mode::TopBlack;
    Step();
    ScreenAdaptation::ReceiveNotchFitMsg(150);
    // The canvas is 1280 units high, so the notch's 150 of 2400 pixels are 80 of them.
    EXPECT_NEAR(bar.SizeDelta().y, -80, 0.01);
}

TEST_F(ToolkitTest, OnAWideScreenOnlyTheFirstRectangleIsFitted) {
    Screen::SetSize(960, 1280);
    // The result depends on the order of the calls: the first rectangle widens from 720 to 960,
    // and an equal one that comes after it keeps its 720.
    EXPECT_NEAR(Fitted(Mode::AutoAspect, {720, 100}).GetRect().width, 960, 0.01);
    EXPECT_EQ(Fitted(Mode::AutoAspect, {720, 100}).GetRect().width, 720);
}

}  // namespace
}  // namespace helvon
