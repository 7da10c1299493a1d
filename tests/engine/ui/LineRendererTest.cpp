/*
 * Sets world points on a moved and scaled line and checks its mesh in local space, then changes
 * the number of points to see what is kept, refused or emptied.
 */
#include "engine/ui/graphics/LineRenderer.h"

#include "engine/scene/SceneObject.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

class LineRendererTest : public WorldTest {
protected:
    Ref<LineRenderer> line = Make<LineRenderer>("Trail");
};

TEST_F(LineRendererTest, ABandThroughWorldPointsInTheObjectsOwnSpace) {
    line->GetTransform().SetPosition({10, 0, 0});
    line->GetTransform().SetLocalScale({2, 2, 2});
    line->SetStartWidth(4);
    line->SetEndWidth(4);
    line->SetPositionCount(3);
    // Less the position and divided by the scale, the points become (0, 0), (10, 0) and (10, 10).
    // The band reaches 1 further, past its ends too, so it spans -1 to 11 both ways.
    line->SetPosition(0, {10, 0, 0});
    line->SetPosition(1, {30, 0, 0});
    line->SetPosition(2, {30, 20, 0});

    const Rect bounds = BoundsOf(line->GetMesh());  // Half the width beyond the points, in units of half size.
    EXPECT_NEAR(bounds.x, -1, 1e-4);
    EXPECT_NEAR(bounds.y, -1, 1e-4);
    EXPECT_NEAR(bounds.width, 12, 1e-4);
    EXPECT_NEAR(bounds.height, 12, 1e-4);
    EXPECT_FALSE(line->GetRaycastTarget());

    line->SetPositionCount(4);  // A new point stands on the last.
    EXPECT_EQ(line->GetPosition(3), (Vector3{30, 20, 0}));
    EXPECT_THAT(ErrorOf([&] { line->SetPosition(4, {}); }), testing::HasSubstr("no point 4"));
    line->SetPositionCount(0);
    EXPECT_TRUE(line->GetMesh().empty());
}

}  // namespace
}  // namespace helvon
