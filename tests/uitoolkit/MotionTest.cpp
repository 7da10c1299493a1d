/*
 * Plays fades, moves, fills and scrolling strips over stepped time and checks where they end, then
 * sends drags and raycasts at points to see which object takes them. Values read in mid motion get
 * a tolerance, since they depend on where the frames fall.
 */
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventSystem.h"
#include "support/DrawingTest.h"
#include "support/Player.h"
#include "uitoolkit/motion/GroupFadeInOutTool.h"
#include "uitoolkit/motion/MoveGameObject.h"
#include "uitoolkit/motion/MoveImageFillAmount.h"
#include "uitoolkit/motion/ZuAutoMove.h"
#include "uitoolkit/pointer/HitAreas.h"
#include "uitoolkit/pointer/NestedScrollRect.h"

namespace helvon {
namespace {

using MotionTest = DrawingTest;

TEST_F(MotionTest, FadingPairsKeepInStepAndStopOpaque) {
    std::vector<Ref<GroupFadeInOutTool>> pairs;
    for (const double later : {0.7, 1.6}) {
        pairs.push_back(Put<GroupFadeInOutTool>({}));
        pairs.back()->Group1 = {Put<Image>({})};
        pairs.back()->Group2 = {Put<Image>({})};
        // The second pair starts 0.7 s after the first, yet their alphas must agree below: the
        // phase comes from a common clock, not from the moment a pair was made.
        StepSeconds(later);
    }
    EXPECT_NEAR(pairs[0]->Group2[0]->GetColor().a, 0.3, 0.25);
    EXPECT_NEAR(pairs[1]->Group2[0]->GetColor().a, pairs[0]->Group2[0]->GetColor().a, 0.07);
    pairs[0]->FadeInOut(false);
    EXPECT_EQ(pairs[0]->Group1[0]->GetColor().a, 1);
}

TEST_F(MotionTest, MoversArriveAndTheirGroupIsDrawnFromLeftToRight) {
    std::vector<Ref<MoveGameObject>> movers;
    // The movers are created from right to left, so the order of the children is the reverse of
    // the order that MoveHierachy must produce.
    for (const float goal : {300.0F, 200.0F, 100.0F}) {
        movers.push_back(Make<MoveGameObject>("Mover", canvas->GetTransform()));
        movers.back()->SetGroup(1);
        movers.back()->StartMove({}, {goal}, 1);
    }
    StepSeconds(0.5);
    EXPECT_NEAR(movers[0]->GetTransform().LocalPosition().x, 150, 0.01);
    // The group still has to be sorted after one of its movers is gone. Of the goals 300 and 100
    // that remain, 100 must come first, since later siblings are drawn on top.
    DestroyImmediate(movers[1]->GetObject());
    StepSeconds(1);
    MoveGameObject::MoveHierachy(1);
    EXPECT_EQ(canvas->GetTransform().GetChild(0).LocalPosition().x, 100);
    EXPECT_EQ(canvas->GetTransform().GetChild(1).LocalPosition().x, 300);
}

TEST_F(MotionTest, ABarStartsAtTheLowerOfItsAmountAndTheStart) {
    const auto bar = Put<Image>({})->GetObject().AddComponent<MoveImageFillAmount>();
    // The move from 0.2 to 0.8 adds 0.6. A bar at 0.5 starts from 0.2 and ends at 0.8; one at 0.1
    // starts from there and ends at 0.7.
    for (const auto& [before, after] : {std::pair{0.5F, 0.8F}, {0.1F, 0.7F}}) {
        bar->SetFillAmount(before);
        bar->StartMove(0.2F, 0.8F, 1);
        StepSeconds(2);
        EXPECT_NEAR(bar->image->GetFillAmount(), after, 0.021);
    }
}

TEST_F(MotionTest, AStripOfThreeModelsWrapsAfterFortyFiveUnits) {
    const auto object = SceneObject::Create("Strip");
    for (int row = 1; row <= 7; ++row) SceneObject::Create(std::to_string(row), object->GetTransform());
    const auto strip = object->AddComponent<ZuAutoMove>();
    strip->SetModel({SceneObject::Create("A"), SceneObject::Create("B"), SceneObject::Create("C")}, 2);
    strip->speed = 30;
    strip->Show(2);
    EXPECT_EQ(object->Child<Transform>("2/A(Clone)").LocalPosition().x, -45);
    Step(50);
    // The 50 steps carry the strip 50 units; the wrap takes 45 off, leaving 5, give or take one
    // step.
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 5, 1.01);
}

TEST_F(MotionTest, ANestedListHandsSidewaysDragsToTheOuterOne) {
    Make<EventSystem>();
    const auto outer = Put<ScrollRect>({0, 0, 700, 700});
    outer->vertical = false;
    outer->content = Put<Image>({0, 0, 2000, 700}, outer)->GetTransform();
    const auto inner = Put<ScrollRect>({0, 0, 700, 700}, outer->content);
    inner->horizontal = false;
    inner->content = Put<Image>({0, 0, 700, 2000}, inner)->GetTransform();
    inner->GetObject().AddComponent<NestedScrollRect>();
    Step();

    // This drag goes 50 sideways and 300 vertically, so the inner list takes it whole. The second
    // one swaps the two amounts, and the inner list must then stay where it was.
    Player::Drag({{500, 500}, {450, 200}});
    EXPECT_NEAR(outer->HorizontalNormalizedPosition(), 0, 1e-4);
    const float down = inner->VerticalNormalizedPosition();
    EXPECT_GT(down, 0.15);
    Player::Drag({{500, 500}, {200, 450}});
    EXPECT_GT(outer->HorizontalNormalizedPosition(), 0.15);
    EXPECT_NEAR(inner->VerticalNormalizedPosition(), down, 1e-3);
}

TEST_F(MotionTest, AnIrregularImageIsHitOnlyWhereItIsOpaque) {
    Bitmap halves(2, 1);
    halves.At(1, 0) = kWhite;
    const auto image = Put<Image>({0, 0, 200, 100});
    image->SetSprite(Sprite::Create(std::make_shared<Texture>(halves)));
    image->GetObject().AddComponent<IrregularRaycastMask>();
    Step();
    // The two pixels are stretched over 200 units, so the border between clear and white lies at x
    // = 100, one unit from either point.
    EXPECT_FALSE(EventSystem::Raycast({99, 50}));
    EXPECT_TRUE(EventSystem::Raycast({101, 50}));
}

}  // namespace
}  // namespace helvon
