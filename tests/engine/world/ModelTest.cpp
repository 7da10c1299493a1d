#include "engine/core/Files.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/lit/Light.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/world/animation/Animation.h"
#include "engine/world/model/GltfModel.h"
#include "support/DrawingTest.h"
#include "support/Paths.h"

namespace helvon {
namespace {

// A strip two units high on two bones; the upper bone turns a quarter about z at 1.5 s and back by 2.5 s.
constexpr const char* kSimpleSkin = "/usr/share/assimp/models/glTF2/simple_skin/simple_skin.gltf";

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << "z";
}

class Models : public DrawingTest {};

TEST_F(Models, TheSkinnedStripBendsAsItsClipSays) {
    const Ref<SceneObject> model = LoadGltfModel(ReadFile(kSimpleSkin), "strip");
    const Ref<SkinnedMeshRenderer> skin = model->GetComponentsInChildren<SkinnedMeshRenderer>().at(0);
    ASSERT_EQ(skin->sharedMesh->vertices.size(), 10U);
    ASSERT_EQ(skin->bones.size(), 2U);
    const Ref<Animation> animation = model->GetComponent<Animation>();
    ASSERT_EQ(animation->GetClipCount(), 1);
    EXPECT_FLOAT_EQ(animation->GetState("clip0")->Length(), 5.5F);
    EXPECT_TRUE(animation->IsPlaying("clip0"));

    // The file's bind poses put the strip half a unit to the left of its bones.
    const std::vector<Vector3>& rest = skin->Skin();
    ExpectNear(rest[0], {-0.5F, 0, 0});
    ExpectNear(rest[8], {-0.5F, 2, 0});
    ExpectNear(rest[9], {0.5F, 2, 0});

    StepSeconds(1.5);
    const std::vector<Vector3>& bent = skin->Skin();
    ExpectNear(bent[0], {-0.5F, 0, 0});
    ExpectNear(bent[8], {-1, 0.5F, 0});
    ExpectNear(bent[9], {-1, 1.5F, 0});
    // Half on each bone: the mean of where each would take it.
    ExpectNear(bent[4], {-0.25F, 0.75F, 0});
    ExpectNear(bent[5], {0.25F, 1.25F, 0});

    // By 2.5 s it has turned back. The clip plays once, unless it is told to loop.
    StepSeconds(1.0);
    ExpectNear(skin->Skin()[8], {-0.5F, 2, 0});
    StepSeconds(3.1);
    EXPECT_FALSE(animation->IsPlaying());
    animation->GetState("clip0")->wrapMode = WrapMode::Loop;
    animation->Play("clip0");
    StepSeconds(5.5 + 1.5);
    ExpectNear(skin->Skin()[8], {-1, 0.5F, 0});
}

TEST_F(Models, ABentModelIsDrawnLitAndFromTheFront) {
    LoadGltfModel(ReadFile(kSimpleSkin), "strip");
    const Ref<Camera> camera = Make<Camera>("Camera");
    camera->GetTransform().SetPosition({0, 1, -4});
    const Ref<Light> sun = Make<Light>("Sun");
    sun->GetTransform().SetEulerAngles({0, 0, 0});  // Straight along z, onto the strip's face.
    sun->color = {1, 0.5F, 0.5F, 1};
    StepSeconds(1.5);
    const Bitmap& shot = Shoot();
    if (const char* folder = std::getenv("HELVON_SHOTS"))
        WriteFile(std::string(folder) + "/strip.png", shot.EncodePng());

    const Vector3 top = camera->WorldToScreenPoint({-0.9F, 1, 0});
    const Vector3 gone = camera->WorldToScreenPoint({0.2F, 1.9F, 0});
    const Color32 lit = Pixel(static_cast<int>(top.x), static_cast<int>(top.y));
    EXPECT_GT(lit.r, 200);
    EXPECT_LT(lit.g, lit.r);
    EXPECT_EQ(Pixel(static_cast<int>(gone.x), static_cast<int>(gone.y)), kBlack);

    // From behind, the back faces are culled.
    camera->GetTransform().SetPosition({0, 1, 4});
    camera->GetTransform().SetEulerAngles({0, 180, 0});
    Shoot();
    EXPECT_EQ(CountPixels(kBlack), 720 * 1280);
}

TEST_F(Models, DamagedFilesAreRefused) {
    const std::string good = ReadFile(kSimpleSkin);
    for (const std::string& bad :
         {std::string("{"), good.substr(0, good.size() / 2),
          std::string(R"({"asset":{"version":"2.0"},"buffers":[{"uri":"secret.bin","byteLength":4}]})")}) {
        EXPECT_THAT(ErrorOf([&] { LoadGltfModel(bad, "bad"); }), testing::HasSubstr("model \"bad\" cannot be"));
    }
}

}  // namespace
}  // namespace helvon
