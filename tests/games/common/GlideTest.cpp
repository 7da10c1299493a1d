/*
 * Runs a glide as a task on a host object and steps time to look at the piece on its way, at its
 * landing and after being destroyed.
 */
#include "games/common/Glide.h"

#include "engine/scene/SceneObject.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

struct Board : Component {};

class GlideTest : public WorldTest {
protected:
    Ref<Component> host = Make<Board>("Board");
    Ref<Transform> slot = SceneObject::Create("Slot", &host->GetTransform())->GetTransform();
    Ref<Transform> piece = SceneObject::Create("Piece", &host->GetTransform())->GetTransform();
    // The glide aims 6 above the slot and lasts half a second.
    Glide::Path path{{0, 6, 0}, 0.5};
};

TEST_F(GlideTest, FallsForTheWholeTimeTowardALiftAboveTheSlotThenSnapsIn) {
    slot->SetPosition({100, 0, 0});
    piece->SetPosition({100, 300, 0});
    int landings = 0;
    host->StartTask(Glide::IntoSlot(piece, slot, path, [&] { ++landings; }));

    StepSeconds(0.25);
    // From 300 to 6 the middle is 153; the tolerance allows for about one frame of travel, since
    // steps need not meet the halfway time exactly.
    EXPECT_NEAR(piece->Position().y, 153, 306 * kFrameSeconds / 0.5);  // Halfway to 6 above the slot.
    EXPECT_EQ(piece->Parent(), &host->GetTransform());
    StepSeconds(0.2);
    EXPECT_GT(piece->Position().y, 6 - 1e-3);
    EXPECT_EQ(landings, 0);

    StepSeconds(0.1);
    EXPECT_EQ(landings, 1);
    // Landing makes the piece a child of the slot at local zero, which closes the remaining gap of
    // 6.
    EXPECT_EQ(piece->Parent(), slot);
    EXPECT_EQ(piece->LocalPosition(), Vector3{});
    StepSeconds(1);
    EXPECT_EQ(landings, 1);
}

TEST_F(GlideTest, APieceDestroyedOnTheWayEndsItQuietly) {
    piece->SetPosition({0, 300, 0});
    // The callback fails the test if it is ever called, so the task has to end without landing.
    const TaskHandle glide = host->StartTask(Glide::IntoSlot(piece, slot, path, [] { FAIL() << "landed"; }));
    Step(3);
    Destroy(piece->GetObject());
    Step(2);
    EXPECT_FALSE(glide.IsRunning());
}

}  // namespace
}  // namespace helvon
