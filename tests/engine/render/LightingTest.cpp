#include "engine/render/Camera.h"
#include "engine/render/lit/Light.h"
#include "engine/render/lit/Lighting.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "support/DrawingTest.h"

namespace helvon {
namespace {

// A wall of two units facing the camera, which looks along +z from the origin.
class Lit : public DrawingTest {
protected:
    Lit() {
        auto square = std::make_shared<Mesh>();
        square->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        square->triangles = {0, 1, 2, 2, 3, 0};
        square->RecalculateNormals();
        wall->sharedMesh = square;
        wall->GetTransform().SetPosition({0, 0, 5});
        wall->SetSharedMaterial(std::make_shared<Material>("Toon/Lit"));
        camera->backgroundColor = Color::FromBytes(0, 0, 255);
        Lighting::Current().ambientLight = {0.2F, 0.2F, 0.2F, 1};
    }

    Color32 Middle() {
        Shoot();
        return Pixel(360, 640);
    }

    Ref<Camera> camera = Make<Camera>("Camera");
    Ref<MeshRenderer> wall = Make<MeshRenderer>("Wall");
    Ref<Light> sun = Make<Light>("Sun");
};

TEST_F(Lit, TheOneLightAndTheAmbientShadeTheWall) {
    sun->GetTransform().SetEulerAngles({0, 0, 0});  // Straight onto its face.
    sun->color = Color::FromBytes(255, 128, 0);
    const Color32 facing = Middle();
    EXPECT_EQ(facing.r, 255);
    EXPECT_NEAR(facing.g, 0.2 * 255 + 128, 3);
    EXPECT_NEAR(facing.b, 0.2 * 255, 3);

    sun->GetTransform().SetEulerAngles({0, 180, 0});  // From behind: only the deepest shade.
    const Color32 behind = Middle();
    EXPECT_NEAR(behind.r, (0.2 + 0.25) * 255, 3);

    sun->intensity = 0;
    Lighting::Current().ambientLight = {0.5F, 0.5F, 0.5F, 1};
    EXPECT_NEAR(Middle().g, 128, 3);

    // Without a light, a dim one from above and in front.
    sun->SetEnabled(false);
    EXPECT_GT(Middle().r, 128);
}

TEST_F(Lit, TheOccluderShaderLetsTheBackgroundThrough) {
    sun->intensity = 0;
    Lighting::Current().ambientLight = Color::White();
    wall->GetMaterial()->SetShader(Shader::Require("VexoShader/OcclusionTransparent"));
    wall->GetMaterial()->SetColor("_Color", {1, 1, 1, 0.25F});
    const Color32 seen = Middle();
    EXPECT_NEAR(seen.r, 64, 3);
    EXPECT_NEAR(seen.b, 64 + 0.75 * 255, 3);
}

}  // namespace
}  // namespace helvon
