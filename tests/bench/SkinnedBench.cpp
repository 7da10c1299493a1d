/*
 * Measures the time of a frame with animated, skinned and sparkling figures in an offscreen
 * window. Revolved makes the two meshes and RunClip the one looping clip, and AddCharacter
 * assembles a figure from them with its own material, bones, particles and animation. The object
 * names given there must match the paths in the clip, and the chain of bones must match the bind
 * poses of the tube. After one untimed step the bench times the world step by step and reports the
 * median.
 */
#include <cmath>

#include "bench/Bench.h"
#include "engine/core/Files.h"
#include "engine/math/Scalars.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/render/lit/Light.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/animation/Animation.h"
#include "engine/world/particles/ParticleSystem.h"

namespace helvon {
namespace {

constexpr int kCharacters = 14;
constexpr int kFrames = 200;
constexpr int kSides = 16;
constexpr int kRings = 12;
constexpr int kBones = 4;

// A ball of `kSides` round, or a tube of `kRings` rings whose vertices lean on the bones along it.
std::shared_ptr<Mesh> Revolved(bool isTube) {
    auto mesh = std::make_shared<Mesh>();
    // Both loops include their end, which gives 13 rings of 17 vertices, 221 in all. The last
    // vertex of a ring lies where the first one does and closes the seam.
    for (int ring = 0; ring <= kRings; ++ring) {
        const float along = static_cast<float>(ring) / kRings;
        // The ball follows a half circle from pole to pole: ring 0 has radius 0 at y 0.5, and ring
        // 6 has radius 0.5 at y 0. The tube keeps its radius and runs from y 0 to 2.
        const float radius = isTube ? 0.25F : 0.5F * std::sin(along * kPi);
        const float y = isTube ? along * 2 : 0.5F * std::cos(along * kPi);
        for (int side = 0; side <= kSides; ++side) {
            const float angle = 2 * kPi * side / kSides;
            mesh->vertices.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
            if (!isTube) continue;
            const float place = along * (kBones - 1);
            // The lower bone stops at 2, so that `bone + 1` remains a valid index. Ring 6 lies at
            // place 1.5 and leans half on bone 1 and half on bone 2; the last ring lies at 3 and
            // gets weights 0 and 1 on bones 2 and 3.
            const int bone = std::min(kBones - 2, static_cast<int>(place));
            mesh->boneWeights.push_back({{bone, bone + 1, 0, 0}, {1 - (place - bone), place - bone, 0, 0}});
        }
    }
    for (int ring = 0; ring < kRings; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            const int a = ring * (kSides + 1) + side;
            // `d` is the vertex above `a` in the next ring, one row of 17 further on. The first
            // square uses the corners 0, 1, 18 and 17, split into the triangles 0, 1, 18 and 18,
            // 17, 0.
            const int d = a + kSides + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, d + 1, d + 1, d, a});
        }
    }
    if (isTube) {
        for (int bone = 0; bone < kBones; ++bone) {
            // A bind pose undoes the rest position of its bone. The bones rest at y 0, 2/3, 4/3
            // and 2, so the last one is shifted by -2. AddCharacter must space its links by the
            // same 2/3.
            mesh->bindposes.push_back(Matrix4::Placement({0, -2.0F * bone / (kBones - 1), 0}, {}, Vector3::One()));
        }
    }
    // Normals are derived from the vertices and triangles, so both must be complete by now.
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<AnimationClip> RunClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "run";
    clip->wrapMode = WrapMode::Loop;
    const auto swing = [](const char* path, float degrees) {
        ClipCurve curve{.path = path, .channel = ClipChannel::Rotation, .times = {0, 0.25F, 0.5F, 0.75F, 1}};
        // For 40 degrees the keys are 0, 40, 0, -40 and 0. The first and last are equal, so the
        // loop has no jump.
        for (const float sign : {0.0F, 1.0F, 0.0F, -1.0F, 0.0F}) {
            const Quaternion q = Quaternion::Euler({sign * degrees, 0, 0});
            curve.values.push_back({q.x, q.y, q.z, q.w});
        }
        return curve;
    };
    // Arms and legs on the same side swing against each other, and so do left and right. The curve
    // for the body begins and ends at height 1, where AddCharacter places it, and rises by 0.1 in
    // between.
    clip->curves = {swing("ArmL", 40),
                    swing("ArmR", -40),
                    swing("LegL", -35),
                    swing("LegR", 35),
                    swing("Cape/Bone1", 20),
                    swing("Cape/Bone1/Bone2", 25),
                    swing("Cape/Bone1/Bone2/Bone3", 30),
                    {.path = "Body", .times = {0, 0.5F, 1}, .values = {{0, 1, 0, 0}, {0, 1.1F, 0, 0}, {0, 1, 0, 0}}}};
    // The length depends on the curves, so this comes after they are set.
    clip->RecalculateLength();
    return clip;
}

void AddPart(SceneObject& character, const char* name, const std::shared_ptr<Mesh>& mesh,
             const std::shared_ptr<Material>& material, Vector3 at, Vector3 size) {
    const Ref<SceneObject> part = SceneObject::Create(name, character.GetTransform());
    part->GetTransform().SetLocalPosition(at);
    part->GetTransform().SetLocalScale(size);
    const Ref<MeshRenderer> renderer = part->AddComponent<MeshRenderer>();
    renderer->sharedMesh = mesh;
    renderer->SetSharedMaterial(material);
}

void AddCharacter(int index, const std::shared_ptr<Mesh>& ball, const std::shared_ptr<Mesh>& tube,
                  const std::shared_ptr<AnimationClip>& run) {
    const Ref<SceneObject> character = SceneObject::Create("Fighter");
    const int row = index / 7;
    // Seven figures stand in a row, centred on x 0 from -6.6 to 6.6. Index 9 is in row 1 and
    // column 2, which puts it at x -2.2 and z 10.
    character->GetTransform().SetPosition(
        {static_cast<float>(index % 7) * 2.2F - 6.6F, 0, static_cast<float>(row) * 4.0F + 6});
    auto skin = std::make_shared<Material>("Toon/Lit Outline");
    // The factors keep the bytes in range for 14 figures: index 13 gives a red of 216 and a blue
    // of 90.
    skin->SetColor("_Color", Color::FromBytes(60 + index * 12, 120, 220 - index * 10));
    AddPart(*character, "Body", ball, skin, {0, 1, 0}, {0.9F, 1.2F, 0.7F});
    AddPart(*character, "Head", ball, skin, {0, 1.9F, 0}, {0.6F, 0.6F, 0.6F});
    // The negative y scale turns the tube to hang down from its origin, so a rotation swings it
    // about the shoulder or hip. An arm reaches from 1.4 down to 0.6, and a leg from 0.6 to the
    // ground at 0.
    AddPart(*character, "ArmL", tube, skin, {-0.55F, 1.4F, 0}, {0.4F, -0.4F, 0.4F});
    AddPart(*character, "ArmR", tube, skin, {0.55F, 1.4F, 0}, {0.4F, -0.4F, 0.4F});
    AddPart(*character, "LegL", tube, skin, {-0.2F, 0.6F, 0}, {0.5F, -0.3F, 0.5F});
    AddPart(*character, "LegR", tube, skin, {0.2F, 0.6F, 0}, {0.5F, -0.3F, 0.5F});

    // A cape on a chain of bones.
    const Ref<SceneObject> cape = SceneObject::Create("Cape", character->GetTransform());
    cape->GetTransform().SetLocalPosition({0, 0.4F, 0.4F});
    const Ref<SkinnedMeshRenderer> cloth = cape->AddComponent<SkinnedMeshRenderer>();
    cloth->sharedMesh = tube;
    cloth->SetSharedMaterial(skin);
    Ref<Transform> parent = &cape->GetTransform();
    // The cape object itself is bone 0. The list must keep the order of the bind poses, since the
    // weights in the mesh refer to bones by index.
    cloth->bones.push_back(parent);
    for (int bone = 1; bone < kBones; ++bone) {
        const Ref<SceneObject> link = SceneObject::Create("Bone" + std::to_string(bone), parent);
        link->GetTransform().SetLocalPosition({0, 2.0F / (kBones - 1), 0});
        // The next link hangs under this one, which produces the nested path
        // Cape/Bone1/Bone2/Bone3 that the clip uses.
        parent = &link->GetTransform();
        cloth->bones.push_back(parent);
    }

    const Ref<ParticleSystem> sparks =
        SceneObject::Create("Sparks", character->GetTransform())->AddComponent<ParticleSystem>();
    sparks->GetTransform().SetLocalPosition({0, 1, 0});
    // At 40 sparks a second that live 0.8 seconds, about 32 are alive at a time for one figure,
    // some 450 for the whole group.
    sparks->rateOverTime = 40;
    sparks->startLifetime = 0.8F;
    sparks->startSpeed = 2;
    sparks->startSize = 0.25F;
    sparks->startColor = {1, 0.8F, 0.3F, 1};
    sparks->endColor = {1, 0.2F, 0, 0};
    sparks->shape = ParticleShape::Sphere;

    const Ref<Animation> animation = character->AddComponent<Animation>();
    animation->AddClip(run, "run");
    // The state exists once the clip has been added. The offset puts the figures out of step, up
    // to 0.91 seconds into the clip, which lasts one second.
    animation->GetState("run")->time = index * 0.07F;
    animation->Play("run");
}

}  // namespace

// Fourteen made-up fighters, each with a cape skinned on the processor and sparks, drawn with software GL. The
// sample's battle has no skinned meshes; this keeps their cost in sight.
BENCH(Skinned) {
    World world(Clock::Mode::Stepped);
    Window& window = world.Add<Window>(WindowOptions{.offscreen = true});
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 9, -8});
    camera->GetTransform().SetEulerAngles({35, 0, 0});
    camera->backgroundColor = Color::FromBytes(90, 140, 200);
    SceneObject::Create("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles({50, 30, 0});

    // The figures share both meshes and the clip, while AddCharacter makes a material for each of
    // them.
    const std::shared_ptr<Mesh> ball = Revolved(false);
    const std::shared_ptr<Mesh> tube = Revolved(true);
    const std::shared_ptr<AnimationClip> run = RunClip();
    for (int i = 0; i < kCharacters; ++i) AddCharacter(i, ball, tube, run);
    // This step takes the cost of the first frame out of the figures.
    world.Step(1.0 / 60);

    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame) frames.push_back(SecondsOf([&] { world.Step(1.0 / 60); }));
    Report("skinned_frame_ms", Median(frames) * 1e3, "ms");
    // The picture is taken after the timing, so asking for it does not change the result.
    if (const char* file = std::getenv("HELVON_SKINNED_SHOT")) WriteFile(file, window.Screenshot().EncodePng());
}

}  // namespace helvon
