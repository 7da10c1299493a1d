/*
 * Checks the components that turn an object: toward a target, in line with the camera, or steadily
 * around its own axis. Targets are set first, then a second of frames lets the components act, and
 * the resulting directions are compared.
 */
#include "engine/math/Scalars.h"
#include "presentation/camera/CamRotator.h"
#include "presentation/camera/LookAt.h"
#include "presentation/camera/LookAt2.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

class Facing : public WorldTest {};

TEST_F(Facing, ObjectsTurnTowardTheirTargetsOrWithThem) {
    const Ref<FaceTo> face = Make<FaceTo>("Face");
    const Ref<SceneObject> spot = SceneObject::Create("Spot");
    spot->GetTransform().SetPosition({10, 0, 0});
    face->SetTarget(&spot->GetTransform());

    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    camera->GetTransform().SetEulerAngles({20, 40, 0});
    const Ref<LookAt2> billboard = Make<LookAt2>("Board");
    billboard->Normal = {0, 0, -1};
    const Ref<LookAt2> other = Make<LookAt2>("Other");
    // SetTarget is static and hands the camera to the boards that are active at the time of the
    // call; this one sleeps and so keeps no target.
    other->GetObject().SetActive(false);
    Step();
    LookAt2::SetTarget(camera);

    const Ref<CamRotator> spinner = Make<CamRotator>("Spinner");
    spinner->isActive = true;
    spinner->speed = 30;
    StepSeconds(1);

    EXPECT_NEAR(face->GetTransform().Forward().x, 1, 1e-4);
    // Its up points where the camera's -z does.
    const Vector3 up = billboard->GetTransform().Up();
    const Vector3 back = camera->GetTransform().Rotation() * Vector3{0, 0, -1};
    // Both vectors have length 1, so a dot product of 1 means that they point the same way.
    EXPECT_NEAR(Dot(up, back), 1, 1e-4);
    EXPECT_FALSE(other->target) << "an inactive board is left out";
    // Thirty degrees a second for one second; the tolerance leaves room for the frame step.
    EXPECT_NEAR(spinner->GetTransform().EulerAngles().y, 30, 0.5F);
}

}  // namespace
}  // namespace helvon
