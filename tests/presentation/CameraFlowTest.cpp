/*
 * Checks how the follow camera trails its hero and fades a wall that stands between them. The
 * fixture puts the hero at the origin and a wall with two materials on the line of sight; the
 * tests then step the clock, or move the hero and snap the camera, and look at the wall's
 * materials and the camera's position. The wall itself stays put, so moving the hero is what
 * clears the view.
 */
#include "engine/render/Camera.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/world/physics/BoxCollider.h"
#include "presentation/camera/CameraFlow.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

constexpr int kOccluderLayer = 11;

class FollowCamera : public WorldTest {
protected:
    FollowCamera() {
        flow->target = &hero->GetTransform();
        flow->targetObject = &hero->GetTransform();
        // Half way between the camera, which stands at minus the offset, and the hero.
        wall->GetTransform().SetPosition(-flow->offset / 2);
        wall->GetObject().SetLayer(kOccluderLayer);
        wall->size = {6, 6, 6};
        const Ref<MeshRenderer> look = wall->GetObject().AddComponent<MeshRenderer>();
        look->sharedMaterials = {brick, moss};
        renderer = look;
    }

    // Read through the renderer at each call, because a fade swaps the materials in this list.
    float AlphaOf(int index) { return renderer->sharedMaterials.at(index)->GetColor("_Color").a; }

    Ref<SceneObject> hero = SceneObject::Create("Hero");
    Ref<CameraFlow> flow = Make<Camera>("Main Camera")->GetObject().AddComponent<CameraFlow>();
    Ref<BoxCollider> wall = Make<BoxCollider>("Wall");
    std::shared_ptr<Material> brick = std::make_shared<Material>("Toon/Lit");
    std::shared_ptr<Material> moss = std::make_shared<Material>("Toon/Lit");
    Ref<Renderer> renderer;
};

TEST_F(FollowCamera, AWallInTheWayFadesAndComesBackWhenItIsNot) {
    EXPECT_EQ(CameraFlow::GetInstance().Get(), flow.Get());
    // A fade from 1 to 0.2 that takes 3 seconds is half way at 0.6 after 1.5. The 3 seconds
    // stepped later overrun its end, so they also show that alpha stops at 0.2.
    StepSeconds(1.5);
    ASSERT_TRUE(flow->IsFaded(*renderer));
    for (int index : {0, 1}) {
        EXPECT_EQ(renderer->sharedMaterials[index]->GetShader()->name, "VexoShader/OcclusionTransparent");
        EXPECT_NEAR(AlphaOf(index), 0.6F, 0.03F);
    }
    EXPECT_EQ(brick->GetShader()->name, "Toon/Lit") << "the shared material is left alone";
    StepSeconds(3);
    EXPECT_NEAR(AlphaOf(0), 0.2F, 1e-4);

    hero->GetTransform().SetPosition({40, 0, -40});
    flow->UpdateTargetPosition();
    Step();
    EXPECT_FALSE(flow->IsFaded(*renderer));
    // The pointers are compared, so the very same materials must be back, not copies of them.
    EXPECT_EQ(renderer->sharedMaterials, (std::vector{brick, moss}));
}

TEST_F(FollowCamera, AWallWhoseOwnMaterialsWereReadGetsThemBackUnfaded) {
    const std::vector<std::shared_ptr<Material>> own = renderer->GetMaterials();  // As Lua's renderer.material does.
    StepSeconds(4);
    ASSERT_TRUE(flow->IsFaded(*renderer));
    EXPECT_NEAR(AlphaOf(0), 0.2F, 1e-4);

    hero->GetTransform().SetPosition({40, 0, -40});
    flow->UpdateTargetPosition();
    Step();
    EXPECT_EQ(renderer->sharedMaterials, own);
    // The right pointers are not enough: the renderer's own materials must also have kept their
    // shader and alpha through the fade.
    for (int index : {0, 1}) {
        EXPECT_EQ(renderer->sharedMaterials[index]->GetShader()->name, "Toon/Lit");
        EXPECT_EQ(AlphaOf(index), brick->GetColor("_Color").a);
    }
}

TEST_F(FollowCamera, ItKeepsItsHeightAndSnapsWhenAsked) {
    Step();
    const Vector3 start = flow->GetTransform().Position();
    EXPECT_NEAR(start.x, 41.6F, 1e-3);
    EXPECT_NEAR(start.y, 44.93823F, 1e-3);

    hero->GetTransform().SetPosition({10, 5, 0});
    Step();
    const Vector3 moving = flow->GetTransform().Position();
    EXPECT_GT(moving.x, start.x);
    EXPECT_LT(moving.x, start.x + 10) << "it trails";
    // The way bends about the world's origin, but it ends at the height where it began.
    EXPECT_NEAR(moving.y, start.y, 0.2F);
    StepSeconds(4);
    EXPECT_NEAR(flow->GetTransform().Position().y, start.y, 1e-2) << "it never climbs";
    hero->GetTransform().SetPosition({20, 5, 0});
    flow->UpdateTargetPosition();
    // No step is needed after the snap: x is at once 41.6 + 20 = 61.6, while y ignores that the
    // hero stands 5 higher.
    EXPECT_NEAR(flow->GetTransform().Position().x, 61.6F, 1e-3);
    EXPECT_NEAR(flow->GetTransform().Position().y, start.y, 1e-3);
}

TEST_F(FollowCamera, WithoutAnObjectToKeepInSightNothingFades) {
    // `target` stays set, so only the fading loses what it needs.
    flow->targetObject = nullptr;
    StepSeconds(1);
    EXPECT_FALSE(flow->IsFaded(*renderer));
    Destroy(flow->GetObject());
    Step();
    EXPECT_FALSE(CameraFlow::GetInstance());
}

}  // namespace
}  // namespace helvon
