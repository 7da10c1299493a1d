/*
 * Measures colliders by casting rays at shapes whose surfaces are known from their position and
 * size. The fixture places a shape on a layer and turns a cast into one number, so that most
 * checks compare a distance. The later tests follow the same colliders through layer masks and
 * through a pointer press that the camera aims, and then check which boxes the camera's view
 * volume holds.
 */
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/BoxCollider2D.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "engine/world/physics/GeometryUtility.h"
#include "engine/world/physics/MeshCollider.h"
#include "engine/world/physics/Physics.h"
#include "support/Player.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

// Counts the presses that reach its object.
class PressCounter : public Component, public PointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override { ++presses; }
    int presses = 0;
};

REFLECT(PressCounter, Component) {}

class Colliders : public WorldTest {
protected:
    // Places a shape of the given kind at its default size, which a test may change afterwards.
    template <class T>
    Ref<T> Put(Vector3 position, int layer = 0) {
        const Ref<T> collider = Make<T>("Shape");
        collider->GetTransform().SetPosition(position);
        collider->GetObject().SetLayer(layer);
        return collider;
    }

    // The distance to the first hit, or -1.
    static float Cast(Vector3 origin, Vector3 direction, float maxDistance = Physics::kInfinity,
                      int mask = Layers::kEverything) {
        RaycastHit hit;
        // The direction is normalized so that the distance comes out in world units whatever
        // length is passed. A real distance is not negative, so -1 can only mean a miss.
        return Physics::Raycast({origin, direction.Normalized()}, hit, maxDistance, mask) ? hit.distance : -1;
    }
};

TEST_F(Colliders, RaysMeetEachShapeWhereItsSurfaceIs) {
    const Ref<BoxCollider> box = Put<BoxCollider>({0, 0, 10});
    // Two units deep around z = 10, so the near face is at 9. Across, it reaches one unit from the
    // axis: 0.9 hits and 1.1 misses.
    box->size = {2, 2, 2};
    EXPECT_NEAR(Cast({0, 0, 0}, {0, 0, 1}), 9, 1e-4);
    EXPECT_NEAR(Cast({0.9F, 0.9F, 0}, {0, 0, 1}), 9, 1e-4);
    EXPECT_EQ(Cast({1.1F, 0, 0}, {0, 0, 1}), -1);
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, -1}), -1);
    // A ray that starts within a box does not hit that box.
    EXPECT_EQ(Cast({0, 0, 10}, {0, 0, 1}), -1) << "from inside";
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, 8.5F), -1) << "too short";

    // The object's placement carries the shape: turned a quarter about y and stretched along x.
    box->GetTransform().SetEulerAngles({0, 90, 0});
    // The side of 2 becomes 6 along the box's own x, which the turn lays along z. Half of that
    // before the centre puts the near face at 10 - 3 = 7.
    box->GetTransform().SetLocalScale({3, 1, 1});
    EXPECT_NEAR(Cast({0, 0, 0}, {0, 0, 1}), 7, 1e-4);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.normal.z, -1, 1e-4);
    EXPECT_NEAR(hit.point.z, 7, 1e-4);
    EXPECT_EQ(hit.collider.Get(), box.Get());
    // Each shape is switched off when its checks are done, since the next one stands in the same
    // place and the rays would meet both.
    box->SetEnabled(false);

    const Ref<CapsuleCollider> capsule = Put<CapsuleCollider>({0, 0, 10});  // Half a unit round, two high.
    EXPECT_NEAR(Cast({0, 0, 0}, {0, 0, 1}), 9.5F, 1e-4);
    EXPECT_NEAR(Cast({0, 10, 10}, {0, -1, 0}), 9, 1e-4) << "onto the upper ball";
    // The upper ball's centre is at y = 0.5, so the ray passes 0.4 above it. The half chord there
    // is sqrt(0.25 - 0.16) = 0.3, which puts the hit at 9.7.
    EXPECT_NEAR(Cast({0, 0.9F, 0}, {0, 0, 1}), 10 - std::sqrt(0.25F - 0.16F), 1e-3) << "the ball's side";
    EXPECT_EQ(Cast({0.6F, 0, 0}, {0, 0, 1}), -1);
    capsule->SetEnabled(false);

    // A square of two triangles facing -z; from behind it is not there.
    auto square = std::make_shared<Mesh>();
    // The corners run clockwise as seen from -z, which is what makes that side the front.
    // Reversing the order of the triangles would swap the two results below.
    square->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    square->triangles = {0, 1, 2, 2, 3, 0};
    const Ref<MeshCollider> wall = Put<MeshCollider>({0, 0, 10});
    wall->sharedMesh = square;
    EXPECT_NEAR(Cast({0.5F, -0.5F, 0}, {0, 0, 1}), 10, 1e-4);
    EXPECT_EQ(Cast({0.5F, -0.5F, 20}, {0, 0, -1}), -1);
    EXPECT_EQ(Cast({1.5F, 0, 0}, {0, 0, 1}), -1);
    wall->SetEnabled(false);

    const Ref<BoxCollider2D> flat = Put<BoxCollider2D>({0, 0, 10});
    // Two units to each side and half a unit up and down, so a height of 0.4 hits and 0.6 misses.
    flat->size = {4, 1};
    EXPECT_NEAR(Cast({1.9F, 0.4F, 0}, {0, 0, 1}), 10, 1e-4);
    EXPECT_EQ(Cast({0, 0.6F, 0}, {0, 0, 1}), -1);
}

TEST_F(Colliders, LayerMasksChooseWhatARayCanHit) {
    Put<BoxCollider>({0, 0, 5}, 8);
    Put<BoxCollider>({0, 0, 10}, 9);
    // Nearer than the other box on layer 9, so it would be hit first if inactive objects counted.
    const Ref<BoxCollider> off = Put<BoxCollider>({0, 0, 7}, 9);
    off->GetObject().SetActive(false);

    EXPECT_NEAR(Cast({0, 0, 0}, {0, 0, 1}), 4.5F, 1e-4);
    // The mask has one bit for each layer. With only bit 9 set, the ray passes the box on layer 8
    // and meets the one at 10, half a unit before its centre.
    EXPECT_NEAR(Cast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, 1 << 9), 9.5F, 1e-4);
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, 1 << 3), -1);
    const std::vector<RaycastHit> all = Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}});
    ASSERT_EQ(all.size(), 2U);
    // The hits come nearest first, and the inactive box is not among them.
    EXPECT_LT(all[0].distance, all[1].distance);

    off->GetObject().SetActive(true);
    EXPECT_NEAR(Cast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, 1 << 9), 6.5F, 1e-4);
}

TEST_F(Colliders, APressReachesTheColliderUnderThePointer) {
    Make<EventSystem>("EventSystem");
    const Ref<Camera> camera = Make<Camera>("Camera");
    // Every layer but 4. The box on that layer stands between the camera and the other one, so it
    // would take the press if the mask were ignored.
    camera->cullingMask = ~(1 << 4);
    const Ref<BoxCollider> near = Put<BoxCollider>({0, 0, 10});
    const Ref<PressCounter> counter = near->GetObject().AddComponent<PressCounter>();
    const Ref<BoxCollider> hidden = Put<BoxCollider>({0, 0, 5}, 4);
    const Ref<PressCounter> hiddenCounter = hidden->GetObject().AddComponent<PressCounter>();
    Step();

    Player::Tap(camera->WorldToScreenPoint({0, 0, 10}).XY());
    EXPECT_EQ(counter->presses, 1) << "through the layer that the camera does not see";
    EXPECT_EQ(hiddenCounter->presses, 0);
    // Three units aside is well clear of the box, so the count stays as it was.
    Player::Tap(camera->WorldToScreenPoint({3, 0, 10}).XY());
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(Colliders, TheViewVolumeHoldsWhatTheCameraSees) {
    const Ref<Camera> camera = Make<Camera>("Camera");
    // Set here because the case at z = 150 depends on where the far plane lies.
    camera->farClipPlane = 100;
    const std::vector<Plane> planes = GeometryUtility::CalculateFrustumPlanes(camera.Get());
    ASSERT_EQ(planes.size(), 6U);
    // A box counts as seen when some part of it is inside: the one centred at 6.2 has its middle
    // above the top edge but its lower part below it.
    const std::pair<Bounds, bool> cases[] = {
        {{{0, 0, 10}, {1, 1, 1}}, true},          {{{0, 0, -10}, {1, 1, 1}}, false},  // Behind.
        {{{0, 0, 150}, {1, 1, 1}}, false},                                            // Beyond the far plane.
        {{{0, 30, 10}, {1, 1, 1}}, false},                                            // Above the top.
        {{{0, 6.2F, 10}, {1, 1, 1}}, true},        // Half of it crosses the top edge, at 5.77.
        {{{0, 0, 0}, {0.1F, 0.1F, 0.1F}}, false},  // Before the near plane.
    };
    for (const auto& [bounds, isSeen] : cases) {
        // The message gives y and z only, as x is 0 in every case.
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, bounds), isSeen) << bounds.center.y << " " << bounds.center.z;
    }
    EXPECT_THAT(ErrorOf([] { GeometryUtility::CalculateFrustumPlanes(nullptr); }), testing::HasSubstr("no camera"));
}

}  // namespace
}  // namespace helvon
