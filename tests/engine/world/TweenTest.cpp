/*
 * Checks the easing curves by themselves and then tweens that run on a transform as the world is
 * stepped. A move and a scale on one transform run side by side, while a second move replaces the
 * first. The tests also follow the completion callback: when it runs, when it is dropped, and that
 * it may start another tween.
 */
#include "engine/world/tween/Tweens.h"

#include "engine/scene/Transform.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

class TweenTest : public WorldTest {
protected:
    Ref<Transform> piece = &SceneObject::Create("Piece")->GetTransform();
};

TEST(Eased, StartsAndEndsInPlace) {
    // The second value is the curve at half time: 1 - 0.5 squared is 0.75 for OutQuad, and 1 - 0.5
    // cubed is 0.875 for OutCubic.
    for (auto [ease, half] :
         {std::pair{Ease::Linear, 0.5F}, {Ease::OutQuad, 0.75F}, {Ease::OutCubic, 0.875F}, {Ease::InOutQuad, 0.5F}}) {
        EXPECT_FLOAT_EQ(Eased(ease, 0), 0);
        EXPECT_FLOAT_EQ(Eased(ease, 0.5F), half);
        EXPECT_FLOAT_EQ(Eased(ease, 1), 1);
        // Time past the end holds at the target instead of overshooting.
        EXPECT_FLOAT_EQ(Eased(ease, 2), 1);
    }
}

TEST_F(TweenTest, MovesAndScalesAheadOfTheClockAndEndsOnTheTarget) {
    int completed = 0;
    Tweens::Move(piece, {120, 0, 0}, 1, {.onComplete = [&] { ++completed; }});
    Tweens::Scale(piece, {2, 2, 2}, 1);
    StepSeconds(0.5);
    EXPECT_GT(piece->LocalPosition().x, 60);  // Eased out: past the half-way mark at half time.
    EXPECT_LT(piece->LocalPosition().x, 120);
    EXPECT_GT(piece->LocalScale().x, 1.5F);
    EXPECT_TRUE(Tweens::IsTweening(piece));
    StepSeconds(0.6);
    // At 1.1 s the tween is over, and the value is compared exactly: the end is the target itself,
    // not a sum of steps that comes near it.
    EXPECT_EQ(piece->LocalPosition(), (Vector3{120, 0, 0}));
    EXPECT_EQ(piece->LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(piece));
}

TEST_F(TweenTest, ANewMoveTakesOverAndAGoneObjectEndsItsTweens) {
    bool firstDone = false;
    Tweens::Move(piece, {100, 0, 0}, 1, {.onComplete = [&] { firstDone = true; }});
    Tweens::Scale(piece, {0, 0, 0}, 1);
    StepSeconds(0.25);
    // Starts from wherever the first move had got to. The replaced move does not count as
    // completed, so its callback is not run.
    Tweens::Move(piece, {0, 50, 0}, 0.5F, {.ease = Ease::Linear});
    StepSeconds(1);
    EXPECT_EQ(piece->LocalPosition(), (Vector3{0, 50, 0}));
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(piece->LocalScale(), (Vector3{0, 0, 0}));  // The scaling went on beside the new move.

    bool goneDone = false;
    Tweens::Move(piece, {9, 9, 9}, 1, {.onComplete = [&] { goneDone = true; }});
    // Destroyed before any step, so the tween is dropped without completing, although the two
    // seconds outlast it.
    Destroy(Ref<SceneNode>(&piece->GetObject()));
    StepSeconds(2);
    EXPECT_FALSE(goneDone);
    EXPECT_FALSE(Tweens::IsTweening(piece));
}

TEST_F(TweenTest, ACallbackMayStartTheNextTween) {
    // The second move is started while the first is still being finished. Together they take 0.4
    // s, within the 0.5 s stepped.
    Tweens::Move(piece, {10, 0, 0}, 0.2F, {.onComplete = [&] { Tweens::Move(piece, {10, 10, 0}, 0.2F); }});
    StepSeconds(0.5);
    EXPECT_EQ(piece->LocalPosition(), (Vector3{10, 10, 0}));
}

}  // namespace
}  // namespace helvon
