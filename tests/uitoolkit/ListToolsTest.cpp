/*
 * Builds small scenes under a shared canvas, steps frames so that the list, text, depth and camera
 * helpers can act, and reads the results back from transforms and components. Callbacks that the
 * helpers expect from Lua are given as C++ lambdas wrapped by Heard, so no script has to be
 * loaded. The scroll view test takes its list from LoopListRig instead of building one.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "script/LuaFunction.h"
#include "support/LoopListRig.h"
#include "support/Player.h"
#include "support/WorldTest.h"
#include "uitoolkit/fitting/UIDepthManager.h"
#include "uitoolkit/fitting/ZuCameraManager.h"
#include "uitoolkit/lists/UIRoate.h"
#include "uitoolkit/lists/ZuAutoFill.h"
#include "uitoolkit/lists/ZuBroadBarScroll.h"
#include "uitoolkit/lists/ZuListManager.h"
#include "uitoolkit/text/TextAlign.h"

namespace helvon {
namespace {

// Boxing the std::function and unboxing it as a LuaFunction lets a lambda stand where a helper
// takes a Lua callback. Callers wrap the lambda in std::function first, since Args cannot be
// deduced from a bare lambda.
template <class... Args>
LuaFunction Heard(std::function<void(Args...)> listener) {
    return Unbox<LuaFunction>(Box(std::move(listener)));
}

class ListToolsTest : public WorldTest {
protected:
    // Without a parent the new object goes under the canvas. The returned reference is to the
    // object's Transform, from which callers reach the object itself.
    Transform& Add(const std::string& name, Vector2 position = {}, Ref<Transform> parent = nullptr) {
        Transform& place = SceneObject::Create(name, parent ? parent : canvas->GetTransform())->GetTransform();
        place.SetAnchoredPosition(position);
        return place;
    }

    Ref<Canvas> canvas = Make<Canvas>("Canvas");
};

TEST_F(ListToolsTest, AScrollViewTellsLuaOfItsDragsAndLeavesTheWheelToLua) {
    const LoopListRig rig(ZuLoopDrag::ArrangeType::Vertical);
    rig.list->SetmaxIndex(100);
    int luaEnds = 0;
    int extraEnds = 0;
    Vector2 wheel;
    rig.scroll->AddOnEndDragListener(Heard(std::function([&](Ref<SceneObject>) { ++luaEnds; })));
    rig.scroll->AddOnScrollListener(Heard(std::function([&](Ref<SceneObject>, Vector2 delta) { wheel = delta; })));
    rig.scroll->onEndDrag.AddListener(rig.scroll.Get(), [&](Vector2 value) {
        EXPECT_EQ(value, Vector2{});
        ++extraEnds;
    });
    Step();

    const Vector2 middle = Player::PointOf(rig.scroll->GetObject());
    const Vector2 before = rig.scroll->content->AnchoredPosition();
    Input::Feed({.kind = InputEvent::Kind::PointerMove, .position = middle});
    Input::Feed({.kind = InputEvent::Kind::Scroll, .position = middle, .scroll = {0, -3}});
    Step(5);
    // The wheel must leave the content where it was: the delta goes to the listener alone, which
    // may then decide what to do with it.
    EXPECT_EQ(rig.scroll->content->AnchoredPosition(), before);
    EXPECT_EQ(wheel.y, -3);

    Player::Drag({middle, middle + Vector2{0, 150}});
    // An empty function takes the Lua listener away. The second drag is thus heard by the
    // onEndDrag event alone, which gives 1 against 2 below.
    rig.scroll->AddOnEndDragListener({});
    Player::Drag({middle, middle + Vector2{0, 150}});
    EXPECT_EQ(luaEnds, 1);
    EXPECT_EQ(extraEnds, 2);
}

TEST_F(ListToolsTest, TheNewsBarStepsEachFrameAndJumpsBackAtTheEndOfItsLoop) {
    Transform& bar = Add("Bar");
    bar.SetSizeDelta({460, 50});
    const auto news = bar.GetObject().AddComponent<ZuBroadBarScroll>();
    news->moveSpeed = 100;
    int loops = 0;
    news->AddListener(Heard(std::function([&] { ++loops; })));

    // A third of what is beyond the margin of 160 is 100: the bar goes back to -180 once it would pass -360.
    std::vector<float> path;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        path.push_back(bar.AnchoredPosition().x);
    }
    // The speed counts per frame, not per second. After -300 the next step would reach -400,
    // beyond -360, so the bar is put at -180; from -280 it would reach -380 and jumps again. The
    // listener hears each of the two jumps.
    EXPECT_THAT(path, testing::ElementsAre(-100, -200, -300, -180, -280, -180));
    EXPECT_EQ(loops, 2);
}

// Through a camera, one unit of the world is far from one pixel; the distance counts on the screen.
TEST_F(ListToolsTest, ACarouselShrinksItsItemsByTheirDistanceOnTheScreen) {
    Screen::SetSize(720, 1280);
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Make<Camera>("Camera");
    const auto carousel = Add("Carousel", {0, -100}).GetObject().AddComponent<UIRoate>();
    // The items hang under the canvas, not under the carousel at y = -100, so their distances from
    // it are 0, 180, 360 and 700.
    for (const float y : {-100.0F, 80.0F, 260.0F, 600.0F}) carousel->items.emplace_back(Add("Item", {0, y}));
    Step();

    std::vector<float> scales;
    for (const Ref<Transform> item : carousel->items) scales.push_back(item->LocalScale().x);
    // The scale falls from 1 to 0.3 over half a screen's width above or below.
    EXPECT_THAT(scales, testing::Pointwise(testing::FloatNear(0.001F), std::vector<float>{1, 0.65F, 0.3F, 0.3F}));
    // Only x and y shrink; the depth scale stays 1.
    EXPECT_EQ(carousel->items[1]->LocalScale().z, 1);
}

TEST_F(ListToolsTest, TextsInARowFollowTheOneBeforeByItsWidth) {
    std::vector<Ref<SceneObject>> objects;
    for (const char* words : {"a long first line", "short", "mid length"}) {
        Transform& place = Add("Text", {40, 12});
        place.GetObject().AddComponent<Text>()->SetText(words);
        objects.emplace_back(place.GetObject());
    }
    // The last text starts out with a TextAlign, to show that AddTexts takes it away again:
    // nothing follows the last text, so it has nothing to push along.
    objects[2]->AddComponent<TextAlign>();
    // The empty entry must be skipped, with the text after it following the one before it. From
    // here on the indices are 0 for the long line, 2 for "short" and 3 for "mid length".
    objects.insert(objects.begin() + 1, nullptr);
    TextAlign::AddTexts(objects, 10, true);
    Step();

    const auto at = [&](int i) { return objects[i]->GetTransform().LocalPosition(); };
    const auto width = [&](int i) { return objects[i]->RequireComponent<Text>().PreferredWidth(); };
    EXPECT_EQ(at(0), (Vector3{40, 12, 0}));
    // The row runs to the left: each text sits at the x of the one before, less that one's
    // preferred width and the gap of 10. The y of 12 is kept.
    EXPECT_NEAR(at(2).x, 40 - width(0) - 10, 0.01);
    EXPECT_NEAR(at(3).x, at(2).x - width(2) - 10, 0.01);
    EXPECT_EQ(at(3).y, 12);
    EXPECT_TRUE(objects[0]->GetComponent<TextAlign>());
    EXPECT_FALSE(objects[3]->GetComponent<TextAlign>());
}

TEST_F(ListToolsTest, DepthIsSetOnlyWhenAskedAndReachesHiddenEffects) {
    SceneObject& panel = Add("Panel").GetObject();
    const auto quiet = panel.AddComponent<UIDepthManager2>();
    // Setting the field has no effect by itself: after a frame the depth is still 0 and no Canvas
    // has been added. SetUIDepth adds the Canvas with its own sorting, and leaves order at 30,
    // whereas UIDepthManager below writes the new depth into order.
    quiet->order = 30;
    Step();
    EXPECT_EQ(quiet->GetUIDepth(), 0);
    EXPECT_FALSE(panel.GetComponent<Canvas>());
    quiet->SetUIDepth(12);
    EXPECT_EQ(quiet->GetUIDepth(), 12);
    EXPECT_TRUE(panel.RequireComponent<Canvas>().overrideSorting);
    EXPECT_EQ(quiet->order, 30);

    SceneObject& popup = Add("Popup").GetObject();
    const auto loud = popup.AddComponent<UIDepthManager>();
    loud->SetUIDepth(40);
    EXPECT_EQ(loud->order, 40);

    Transform& effects = Add("Effects", {}, panel.GetTransform());
    const auto hidden = Make<MeshRenderer>("Spark", effects);
    // An inactive object is easily missed by a search through the children, so the depth must be
    // seen to reach it too.
    hidden->GetObject().SetActive(false);
    quiet->SetParticleDepth(effects.GetObject(), 7);
    EXPECT_EQ(hidden->sortingOrder, 7);
}

TEST_F(ListToolsTest, TheSceneCameraIsTheFirstEnabledOneOfItsTag) {
    EXPECT_FALSE(ZuCameraManager::GetSceneCamera());
    const auto off = Make<Camera>("Off");
    off->GetObject().SetTag("SceneCamera");
    off->SetEnabled(false);
    Make<Camera>("Untagged");
    // One camera has the tag but is disabled, the other is enabled but has no tag, so neither
    // qualifies.
    EXPECT_FALSE(ZuCameraManager::GetSceneCamera());
    const auto on = Make<Camera>("On");
    on->GetObject().SetTag("SceneCamera");
    EXPECT_EQ(ZuCameraManager::GetSceneCamera().Get(), &on->GetObject());
}

// Rows of 90 with a gap of 10 in a view of 400 whose top sits at 0: scrolled by 1000, rows 10 to 13 are in sight.
TEST_F(ListToolsTest, ALongListShowsTheDetailsOfOnlyTheRowsInSight) {
    const auto shownRows = [&](int rows, float scrolled) {
        Transform& view = Add("View");
        view.SetSizeDelta({600, 400});
        Transform& template_ = Add("Row");
        template_.GetObject().AddComponent<LayoutElement>()->preferredHeight = 90;
        Transform& content = Add("Rows", {}, view);
        const auto group = content.GetObject().AddComponent<VerticalLayoutGroup>();
        // The rows themselves stay in the layout, so the length of the content does not change;
        // what is switched on and off is the ItemInfo child of each row.
        for (int row = 0; row < rows; ++row) Add("ItemInfo", {}, Add("Row", {}, content));
        const auto list = view.GetObject().AddComponent<ZuListManager>();
        list->group = group;
        list->ScrollView = view.GetObject();
        list->rowTemplate = template_.GetObject();
        StepSeconds(0.5);
        content.SetAnchoredPosition({0, scrolled});
        // The content was moved by hand and the view has no ScrollRect to report it, so the list
        // is told directly.
        list->VCValueChanged();

        std::vector<int> shown;
        for (int row = 0; row < rows; ++row) {
            if (content.GetChild(row).Child("ItemInfo").IsActiveSelf()) shown.push_back(row);
        }
        return shown;
    };
    // Row r covers 100r to 100r + 90. With 1000 to 1400 in view, row 9 ends at 990 and row 14
    // starts at 1400, so both are out. Unscrolled, rows 4 and 5 are shown as well although the
    // view ends at 400, and a list of 20 rows keeps all its details however far it is scrolled.
    EXPECT_THAT(shownRows(30, 1000), testing::ElementsAre(10, 11, 12, 13));
    EXPECT_THAT(shownRows(30, 0), testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(shownRows(20, 1000).size(), 20U);
}

TEST_F(ListToolsTest, ALogHoldsItsContentByItsEndOnceItOutgrowsTheView) {
    Transform& view = Add("View");
    view.SetSizeDelta({600, 300});
    Transform& content = Add("Content", {0, 40}, view);
    content.SetPivot({0.5F, 1});
    const auto fill = view.GetObject().AddComponent<ZuAutoFill>();
    fill->vertical = true;
    fill->content = content;
    fill->scrollRect = view.GetObject().AddComponent<ScrollRect>();
    const auto addLine = [&] {
        Add("Line", {}, content).SetSizeDelta({600, 100});
        Step();
    };
    for (int line = 0; line < 3; ++line) addLine();
    EXPECT_EQ(content.Pivot().y, 1);
    // Three lines of 100 just fill the view of 300 and leave the pivot at the top. The fourth
    // makes 400, and the pivot moves to the bottom so that the newest line stays in sight; the
    // anchored position must not change with it.
    addLine();
    EXPECT_EQ(content.Pivot().y, 0);
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 40}));
}

}  // namespace
}  // namespace helvon
