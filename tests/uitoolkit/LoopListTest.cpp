/*
 * Runs a list that shows many rows through a pool of nine items, once for each axis. The fixture
 * turns positions on either axis into one distance that grows toward the end of the list, so the
 * same flings and checks serve both. After a movement or a change of count, ExpectRowsInView works
 * out which rows should be visible and looks each up by its number, which is the name of its item.
 * The expanding list is tested on the vertical axis alone.
 */
#include "engine/core/Random.h"
#include "engine/ui/controls/Toggle.h"
#include "support/LoopListRig.h"
#include "support/Player.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

using Arrangement = ZuLoopDrag::ArrangeType;

class LoopListTest : public WorldTest, public testing::WithParamInterface<Arrangement> {
protected:
    static constexpr int kPoolSize = 9;

    // The rig is a member and so is complete before this body runs; the step gives it a first
    // frame before a test begins.
    LoopListTest() { Step(); }

    int Axis() const { return GetParam() == Arrangement::Vertical ? 1 : 0; }
    float Along(Vector2 position) const { return Axis() == 1 ? -position.y : position.x; }
    // Scrolling toward the end moves the content up or to the left. Content at y = 500, or at x =
    // -500, gives an offset of 500 in both cases.
    float Offset() const { return -Along(rig.scroll->content->AnchoredPosition()); }

    void Fling(float towardEnd) const {
        Vector2 offset;
        offset[Axis()] = Axis() == 1 ? towardEnd : -towardEnd;
        Player::Swipe({360, 640}, offset);
    }

    // Every row that reaches into the view has an item at its place, which shows it.
    void ExpectRowsInView(int count) const {
        EXPECT_EQ(rig.scroll->content->ChildCount(), kPoolSize);
        // A row is in view until its cell has left, and the gap after it does not count, hence the
        // added spacing. At offset 0 this gives row 1; once the offset equals one cell, row 2 is
        // the first. Both ends are clamped to the rows that exist.
        const int first = std::max(1, FloorToInt((Offset() + LoopListRig::kSpacing) / LoopListRig::kStep) + 1);
        const int last = std::min(count, CeilToInt((Offset() + LoopListRig::kView) / LoopListRig::kStep));
        for (int row = first; row <= last; ++row) {
            const Ref<SceneObject> item = Player::TryFind("Content/" + std::to_string(row));
            ASSERT_TRUE(item) << "row " << row << " at offset " << Offset();
            EXPECT_NEAR(Along(item->GetTransform().AnchoredPosition()),
                        LoopListRig::kCell / 2 + static_cast<float>(row - 1) * LoopListRig::kStep, 0.1);
        }
    }

    LoopListRig rig{GetParam()};
};

TEST_P(LoopListTest, RandomFlingsToTheEndAndBackLeaveNoGapInAnyFrame) {
    constexpr int kRows = 300;
    // The furthest offset: the length of all rows less what the view shows at once.
    const float end = kRows * LoopListRig::kStep - LoopListRig::kView;
    rig.list->SetmaxIndex(kRows);
    for (const auto& [direction, goal] : {std::pair{1.0F, end}, {-1.0F, 0.0F}}) {
        for (int flings = 0; direction * (goal - Offset()) > 1; ++flings) {
            // Makes a list that stops advancing fail the test instead of looping without end.
            ASSERT_LT(flings, 200);
            // Some flings go up to 300 the wrong way, and the random number of frames lets the
            // next one catch the list still gliding.
            Fling(direction * Random::Range(-300.0F, 2000.0F));
            for (int frames = Random::Range(1, 40); frames > 0 && !HasFailure(); --frames) {
                Step();
                ExpectRowsInView(kRows);
            }
        }
        // Gives an overshoot past either end time to spring back.
        StepSeconds(4);
        EXPECT_NEAR(Offset(), goal, 0.1);
    }
}

TEST_P(LoopListTest, ComesBackToAnyRowAndRebuildsFromTheStart) {
    for (const int row : {2, 5000, 9993, 9994, 9995, 10000}) {
        rig.list->OnPanelBack(row, 10000);
        Step(3);
        ExpectRowsInView(10000);
        EXPECT_TRUE(Player::TryFind("Content/" + std::to_string(row))) << row;
    }
    rig.list->SetmaxIndex(2);
    // SetmaxIndex starts over at the first row, whereas UpdateCurrentPanel, used in the next test,
    // changes the count in place.
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Player::ActiveChildren(*rig.list->container).size(), 2U);
}

TEST_P(LoopListTest, ACountThatChangesInPlaceLeavesNoStaleOrUnreachableRow) {
    rig.list->OnPanelBack(30, 30);
    // Starting at the end of 30 rows, the counts go to one less, to exactly the pool size, below
    // it, and up again. Unused items remain as children, so the child count stays 9 even with 3
    // rows.
    for (const int count : {29, 9, 3, 40}) {
        rig.list->UpdateCurrentPanel(count);
        StepSeconds(2);
        ExpectRowsInView(count);
        EXPECT_FALSE(Player::TryFind("Content/" + std::to_string(count + 1)));
    }
    Fling(600);
    ExpectRowsInView(40);
}

TEST_P(LoopListTest, AStepOfNothingIsRefused) {
    // The step is cell plus spacing, so this spacing brings it to 0 and rows could not be told
    // apart by position.
    rig.list->spacing = -LoopListRig::kCell;
    EXPECT_THAT(ErrorOf([&] { rig.list->SetmaxIndex(5); }), testing::HasSubstr("Canvas/List has a step of 0"));
}

INSTANTIATE_TEST_SUITE_P(Axes, LoopListTest, testing::Values(Arrangement::Horizontal, Arrangement::Vertical));

using ExpandingListTest = WorldTest;

TEST_F(ExpandingListTest, TheRestoredRowIsSwitchedOnAndPushesThoseBelowAside) {
    const LoopListRig rig(Arrangement::Vertical);
    SceneObject::Create("Body", rig.list->itemTemplate->GetTransform())->AddComponent<Toggle>();
    rig.list->ListHasToggle = true;
    rig.list->TogglePath = rig.list->ChildName = "Body";
    Step();

    for (const int row : {10, 44}) {
        rig.list->OnPanelBack(row, 50);
        Step();
        const auto body = [](int shown) -> SceneObject& { return Player::Find(fmt::format("Content/{}/Body", shown)); };
        EXPECT_TRUE(body(row).RequireComponent<Toggle>().IsOn());
        EXPECT_EQ(body(row).GetTransform().AnchoredPosition().y, 0);
        // The opened row keeps its own body at 0, and the body of the row below moves down by 120
        // to make room.
        EXPECT_EQ(body(row + 1).GetTransform().AnchoredPosition().y, -120);
    }
}

}  // namespace
}  // namespace helvon
