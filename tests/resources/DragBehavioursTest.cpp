/*
 * Calls the drag handlers of several panel components directly and checks where their content
 * comes to rest and what reaches Lua. The Lua side is a table named by the component's module or
 * panel field, whose functions append to the global list `heard`. Components that glide to their
 * target are given frames to settle before positions are compared, and a drag is begun before the
 * content is moved, as it would be by a real pointer.
 */
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "resources/panels/DragLuaBehaviour.h"
#include "resources/panels/MoveModel.h"
#include "resources/panels/ScrollDragPosition.h"
#include "resources/panels/SpanLuaBehaviour.h"
#include "resources/panels/UIEventSystem.h"
#include "support/LuaManagerTest.h"

namespace helvon {
namespace {

class DragBehaviours : public LuaManagerTest {
protected:
    DragBehaviours() {
        EXPECT_TRUE(Runs(R"lua(
            heard = {}
            Shop = {
                OnEndDrag = function(page) heard[#heard + 1] = "page " .. page end,
                LoadModelYanChi = function(first) heard[#heard + 1] = "batch " .. first end,
            }
        )lua"));
    }

    // A view 100 wide on a strip 300 wide, so that positions run from 0 to 1 over 200 units.
    Ref<DragLuaBehaviour> Pager() {
        const Ref<SceneObject> view = SceneObject::Create("View");
        view->GetTransform().SetSizeDelta({100, 100});
        const Ref<SceneObject> strip = SceneObject::Create("Strip", &view->GetTransform());
        strip->GetTransform().SetSizeDelta({300, 100});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = &strip->GetTransform();
        scroll->vertical = false;
        // With inertia off, movement after the release comes from the pager and not from the
        // scroll view.
        scroll->inertia = false;
        const Ref<DragLuaBehaviour> pager = view->AddComponent<DragLuaBehaviour>();
        pager->mCallBackName = "Shop";
        return pager;
    }

    // Empty until Pager() has been called.
    Ref<ScrollRect> scroll;
};

TEST_F(DragBehaviours, APagerSnapsToTheNearestPageAndTellsLua) {
    const Ref<DragLuaBehaviour> pager = Pager();
    // No pages are known yet, so this release must neither snap nor report.
    pager->OnBeginDrag({});
    scroll->SetHorizontalNormalizedPosition(0.3F);
    pager->OnEndDrag({});
    EXPECT_TRUE(Runs("same(heard, {})"));
    pager->AddPagePos({0, 0.5F, 1});
    // Pages count from 0. From 0.3 the page at 0.5 is nearer than the one at 0; 0.25 lies halfway
    // between them and goes to the lower one.
    for (const auto [released, page, settled] : {std::tuple{0.3F, 1, 0.5F}, {0.25F, 0, 0.0F}, {0.9F, 2, 1.0F}}) {
        pager->OnBeginDrag({});
        scroll->SetHorizontalNormalizedPosition(released);
        pager->OnEndDrag({});
        StepSeconds(2);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), settled, 1e-3) << released;
    }
    EXPECT_TRUE(Runs("same(heard, { 'page 1', 'page 0', 'page 2' })"));
}

TEST_F(DragBehaviours, AStripTurnsOnlyPastTheSwipeAndWithinItsPages) {
    const Ref<SceneObject> view = SceneObject::Create("View");
    const Ref<Transform> strip = &SceneObject::Create("Strip", &view->GetTransform())->GetTransform();
    const Ref<ScrollDragPosition> pager = view->AddComponent<ScrollDragPosition>();
    pager->contanier = strip;
    EXPECT_TRUE(Runs("pages = {} function turned(page) pages[#pages + 1] = page end"));
    pager->AddCallBack(manager->State().Globals().Get<LuaFunction>("turned"));
    pager->SetMaxCount(3);
    // The strip stands on the third page. Pages are 720 apart, so page 3 lies at -2 * 720 = -1440.
    pager->SetStartPos(-1440, 3);
    // The drag begins before the strip is moved, so that the distance is measured from the resting
    // place. Two seconds let the glide finish.
    const auto release = [&](float x) {
        pager->OnBeginDrag({});
        strip->SetAnchoredPosition({x, 0});
        pager->OnEndDrag({});
        StepSeconds(2);
        return strip->AnchoredPosition().x;
    };
    EXPECT_NEAR(release(-1640), -1440, 0.5);  // Past the last page: it glides back.
    // Moving 200 to the right of -1440 is far enough to turn back one page, to -720.
    EXPECT_NEAR(release(-1240), -720, 0.5);
    EXPECT_NEAR(release(-870), -720, 0.5);  // 150 units is no swipe.
    pager->SetStartPos(0, 1);
    pager->ClickLeft();
    // The callback also runs when the strip glides back to its page, which explains the 3 and the
    // second 2.
    EXPECT_TRUE(Runs("same(pages, { 3, 2, 2, 0 })"));
}

TEST_F(DragBehaviours, ASpinTurnsTheModelAgainstTheDrag) {
    const Ref<SceneObject> model = SceneObject::Create("Model");
    model->GetTransform().SetLocalEulerAngles({0, 30, 0});
    const Ref<SpanLuaBehaviour> spin = Make<SpanLuaBehaviour>();
    spin->SetOffModel(model);
    spin->OnBeginDrag({});
    spin->OnDrag({.delta = {90, 0}});
    Step();
    spin->OnEndDrag({});
    // The start angle less the drag is 30 - 90 = -60, and the angle reads back within 0 to 360 as
    // 300.
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, 300, 1e-3);  // That is, -60.
}

TEST_F(DragBehaviours, AnInvisibleSurfaceHandsEachDragToItsModule) {
    EXPECT_TRUE(Runs(R"lua(
        Map = { OnDrag = function(event) heard[#heard + 1] = event.delta.x .. " at " .. event.position.y end }
    )lua"));
    const Ref<UIEventSystem> surface = Make<UIEventSystem>("Surface");
    // The test adds no Image itself; the component brings one with zero alpha, so the surface
    // covers its area without being seen.
    EXPECT_EQ(surface->GetComponent<Image>()->GetColor().a, 0);
    EXPECT_EQ(surface->GetTransform().SizeDelta(), (Vector2{10000, 10000}));
    // No module is set yet, so this drag is dropped. The next one carries the same event, and its
    // single entry in the list proves it.
    surface->OnDrag({.position = {5, 7}, .delta = {-3, 0}});
    surface->SetModule("Map");
    surface->OnDrag({.position = {5, 7}, .delta = {-3, 0}});
    // Lua may call the handler too, with a plain table standing for the event.
    EXPECT_TRUE(Runs(R"lua(
        SceneObject.Find("Surface"):GetComponent("UIEventSystem"):OnDrag({ position = Vector2.New(0, 9), delta = Vector2.New(4, 0) })
        same(heard, { "-3 at 7", "4 at 9" })
    )lua"));
}

TEST_F(DragBehaviours, AnEndlessStripAsksForBatchesAsItPassesThem) {
    const Ref<MoveModel> strip = Make<MoveModel>();
    strip->namePanel = "Shop";
    strip->mSpeed = 0;
    strip->SetCount(-10000, 0, 0, 12);
    std::vector<float> asked;
    for (int frame = 0; frame < 1000; ++frame) {
        Step();
        // Looks at the length of `heard` after each frame and, when it has grown, notes where the
        // strip was at that moment.
        if (const int count = static_cast<int>(manager->State().DoString("return #heard").front().AsInteger());
            count > static_cast<int>(asked.size()))
            asked.push_back(strip->GetTransform().AnchoredPosition().x);
    }
    EXPECT_TRUE(Runs("same(heard, { 'batch 5', 'batch 10' })"));
    // The batch number rises by 5 while the strip travels 3480 units, from -2780 to -6260, and no
    // third request follows within the 1000 frames.
    EXPECT_THAT(asked, testing::ElementsAre(-2780, -6260));
}

}  // namespace
}  // namespace helvon
