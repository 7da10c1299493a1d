/*
 * Drives agents and point queries over one small navigation mesh with a wall in it. The fixture
 * lays the floor before each test body runs, and a test that uses an agent places it and steps the
 * world once before asking it anything. The agent is then led by path, by direct moves and by a
 * jump, while the last test hands bad input straight to baking and loading.
 */
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "engine/world/physics/BoxCollider.h"
#include "support/WalledFloor.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

// A floor twenty units square, with a wall ten long across the middle.
class Walking : public WorldTest {
protected:
    Walking() { LayWalledFloor(*surface, 10); }

    // Members are made before the constructor's body runs, so the body above may already use the
    // surface.
    Ref<NavMeshSurface> surface = Make<NavMeshSurface>("Ground");
};

TEST_F(Walking, AnAgentGoesRoundAWall) {
    const Ref<NavMeshAgent> agent = Make<NavMeshAgent>("Walker");
    agent->GetTransform().SetPosition({0, 0, -5});
    Step();
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));

    const std::vector<Vector3> way = agent->Corners();
    ASSERT_GE(way.size(), 3U);
    // The wall's ends lie at x = -5 and x = 5, so a way round it needs a corner beyond one of
    // them.
    EXPECT_TRUE(std::any_of(way.begin(), way.end(), [](Vector3 corner) { return std::abs(corner.x) > 5; }));

    float walked = 0;
    Vector3 last = agent->GetTransform().Position();
    const bool arrived = StepUntil(
        [&] {
            const Vector3 at = agent->GetTransform().Position();
            walked += Distance(at, last);
            last = at;
            EXPECT_FALSE(std::abs(at.x) < 5 && std::abs(at.z) < 0.5F) << "through the wall at " << at.x;
            return !agent->HasPath();
        },
        10);
    ASSERT_TRUE(arrived);
    // The mesh lies up to a cell above the floor.
    EXPECT_LT(Distance(agent->GetTransform().Position(), {0, 0, 5}), 0.25F);
    // Even a walker of no width that grazes the wall's end goes from (0, -5) to (5, 0) to (0, 5),
    // which is 2 * sqrt(50), about 14.14.
    EXPECT_GT(walked, 14) << "the straight way is 10";
    EXPECT_FLOAT_EQ(agent->Velocity().Magnitude(), 0);
    // It faces the way it went last.
    EXPECT_GT(agent->GetTransform().Forward().z, 0.5F);
}

TEST_F(Walking, MovesStopAtTheEdgesAndStrayPointsAreRefused) {
    const Ref<NavMeshAgent> agent = Make<NavMeshAgent>("Walker");
    agent->GetTransform().SetPosition({0, 0, -3});
    Step();
    agent->Move({0, 0, 5});  // Into the wall.
    EXPECT_LT(agent->GetTransform().Position().z, -0.5F);
    // The floor ends at x = -10, well short of the -30 asked for.
    agent->Move({-30, 0, 0});  // Off the floor.
    EXPECT_GT(agent->GetTransform().Position().x, -10);
    EXPECT_FALSE(agent->Warp({50, 0, 50}));
    EXPECT_FALSE(agent->SetDestination({0, 30, 40}));

    Vector3 found;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0.5F, 3}, found, 1));
    EXPECT_NEAR(found.y, 0, 0.25F);
    // The floor's edge is at z = 10, twenty units away, and the search reaches only one.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0.5F, 30}, found, 1));
}

TEST_F(Walking, BadGroundAndBadBytesAreRefused) {
    EXPECT_THAT(ErrorOf([] { BakeNavMesh({}, {}); }), testing::HasSubstr("whole triangles"));
    // Three indices pass the whole-triangle check, so it is the 7 that is refused.
    EXPECT_THAT(ErrorOf([] { BakeNavMesh({{{0, 0, 0}}, {0, 0, 7}}, {}); }), testing::HasSubstr("out of range"));
    auto junk = std::make_shared<NavMeshData>();
    junk->name = "junk";
    junk->bytes = "not a mesh at all";
    EXPECT_THAT(ErrorOf([&] { Navigation::Current().Use(junk); }),
                testing::HasSubstr("\"junk\" is no navigation mesh"));
}

}  // namespace
}  // namespace helvon
