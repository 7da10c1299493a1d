/*
 * Keeps billboards turned with a target by combining the target's rotation with a turn worked out
 * once at start. The static SetTarget walks a list held by the current world, which OnStart fills
 * and OnDestroy prunes, so a billboard that has not started yet is not reached.
 */
#include "presentation/camera/LookAt2.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalars.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

struct StartedBillboards : Service {
    std::vector<Ref<LookAt2>> all;
};

}  // namespace

void LookAt2::SetTarget(Ref<SceneObject> camera) {
    for (const Ref<LookAt2>& billboard : World::Current().Get<StartedBillboards>().all) {
        if (billboard && billboard->GetObject().IsActiveInHierarchy()) billboard->target = camera;
    }
}

void LookAt2::OnStart() {
    World::Current().Get<StartedBillboards>().all.emplace_back(this);
    const Vector3 normal = Normal.Normalized();
    const Vector3 axis = Cross(Vector3::Up(), normal);
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float angle = std::acos(std::clamp(Dot(Vector3::Up(), normal), -1.0F, 1.0F)) * kRadiansToDegrees;
    // A normal parallel to up yields no usable axis: (0, 1, 0) needs no turn, while (0, -1, 0)
    // gives 180 degrees and takes a fixed axis.
    if (axis.SqrMagnitude() > 1e-12F) {
        direction_ = Quaternion::AngleAxis(angle, axis.Normalized());
    } else if (angle > 90) {
        direction_ = Quaternion::AngleAxis(180, Vector3::Right());
    }
}

void LookAt2::OnDestroy() {
    std::erase_if(World::Current().Get<StartedBillboards>().all,
                  [this](const Ref<LookAt2>& other) { return !other || other.Get() == this; });
}

void LookAt2::OnUpdate() {
    if (target) GetTransform().SetRotation(target->GetTransform().Rotation() * direction_);
}

REFLECT(LookAt2, Component) {
    type.field("target", &LookAt2::target, Content)
        .field("Normal", &LookAt2::Normal, Content)
        .method("SetTarget", &LookAt2::SetTarget, Lua);
}

}  // namespace helvon
