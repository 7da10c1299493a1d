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

// A box of two units whose corners share their normals, so that its outline closes round the corners.
TEST_F(Lit, TheOutlineIsADarkLineRoundTheModelOfTheWidthAsked) {
    auto box = std::make_shared<Mesh>();
    box->vertices = {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1},
                     {-1, -1, 1},  {-1, 1, 1},  {1, 1, 1},  {1, -1, 1}};
    box->triangles = {0, 1, 2, 2, 3, 0, 4, 6, 5, 6, 4, 7, 0, 4, 5, 5, 1, 0,
                      3, 2, 6, 6, 7, 3, 1, 5, 6, 6, 2, 1, 0, 3, 7, 7, 4, 0};
    box->RecalculateNormals();
    wall->sharedMesh = box;
    sun->intensity = 0;
    Lighting::Current().ambientLight = Color::White();
    const auto material = std::make_shared<Material>("Toon/Lit Outline");
    material->SetColor("_OutlineColor", Color::FromBytes(255, 0, 0));
    wall->SetSharedMaterial(material);

    // The front face ends 277 pixels right of the middle.
    const auto right = [&](int beyond) { return Pixel(360 + 277 + beyond, 640); };
    material->SetFloat("_Outline", 0.01F);
    Shoot();
    EXPECT_EQ(Pixel(360, 640), Color32::White()) << "the model is lit as usual";
    EXPECT_EQ(right(2), Color32(255, 0, 0, 255)) << "the line stands outside it";
    EXPECT_EQ(right(12).b, 255) << "and is a few pixels wide";

    material->SetFloat("_Outline", 0);
    Shoot();
    EXPECT_EQ(right(2).b, 255) << "no width, no line";
    EXPECT_EQ(Pixel(360, 640), Color32::White());
}

}  // namespace
}  // namespace helvon
