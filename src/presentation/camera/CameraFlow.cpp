/*
 * Moves the camera after its target at a fixed height and makes objects that block the view
 * see-through. Each late update first moves the camera, then clears the marks on the faded
 * renderers, casts a ray to targetObject that marks the blockers again, and gives back the
 * materials of those left unmarked. That order matters: the ray must start from the new position,
 * and removal relies on marks made in the same frame. The faded renderers and their original
 * materials are kept in transparentDic_.
 */
#include "presentation/camera/CameraFlow.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalars.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/world/physics/Physics.h"

namespace helvon {
namespace {

constexpr const char* kOccluderLayer = "OcclusionTran";
constexpr const char* kSeeThroughShader = "VexoShader/OcclusionTransparent";

// Kept in the World, so each world has its own current camera.
struct LiveCameraFlow : Service {
    Ref<CameraFlow> instance;
};

// Turns the one point toward the other about the origin, and changes its length on the way.
Vector3 SlerpPoint(Vector3 from, Vector3 to, float t) {
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    const float length = LerpUnclamped(fromLength, toLength, t);
    // A point at the origin has no direction to turn from, so the path is a straight line.
    if (fromLength < 1e-6F || toLength < 1e-6F) return LerpUnclamped(from, to, t);
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    // Rounding can push the dot product slightly past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(Dot(a, b), -1.0F, 1.0F)) * kRadiansToDegrees;
    const Vector3 axis = Cross(a, b);
    // Parallel or opposite directions give no axis to turn about, so just the length changes.
    if (axis.SqrMagnitude() < 1e-12F) return a * length;
    // Halfway between points 90 degrees apart, at lengths 2 and 4, this gives 45 degrees and
    // length 3.
    return Quaternion::AngleAxis(angle * t, axis.Normalized()) * a * length;
}

}  // namespace

Ref<CameraFlow> CameraFlow::GetInstance() {
    return World::Current().Get<LiveCameraFlow>().instance;
}

void CameraFlow::OnCreate() {
    // The camera created last becomes the current one.
    World::Current().Get<LiveCameraFlow>().instance = this;
}

void CameraFlow::OnDestroy() {
    Ref<CameraFlow>& live = World::Current().Get<LiveCameraFlow>().instance;
    // An older camera that goes away must not clear a newer one.
    if (live.Get() == this) live = nullptr;
}

void CameraFlow::OnStart() {
    if (target) GetTransform().SetPosition(target->Position() - offset);
    // Read after the camera is placed: a target at height 2 with offset -8 fixes it at 10.
    fixedHeight_ = GetTransform().Position().y;
    // The ray cast wants a bit mask, not a layer number: layer 9 becomes 512. The & 31 keeps the
    // shift within 32 bits.
    transparentLayer_ = static_cast<int>(1U << (static_cast<unsigned>(Layers::NameToLayer(kOccluderLayer)) & 31U));
}

// Needs a target; callers check. The target's own height is ignored, so the camera does not bob
// with it.
Vector3 CameraFlow::Desired() const {
    const Vector3 place = target->Position() - offset;
    return {place.x, fixedHeight_, place.z};
}

void CameraFlow::UpdateTargetPosition() {
    if (target) GetTransform().SetPosition(Desired());
}

void CameraFlow::OnLateUpdate() {
    if (target)
        GetTransform().SetPosition(
            SlerpPoint(GetTransform().Position(), Desired(), Clamp01(speed * Time::DeltaTime())));
    if (!targetObject) return;
    UpdateTransparentObject();
    UpdateRayCastHit();
    RemoveUnuseTransparent();
}

// Advances the fade and clears the marks. With destTransparent 0.4 and fadeInTime 0.5, alpha after
// 0.25 seconds is 1 - 0.6 * 0.5 = 0.7.
void CameraFlow::UpdateTransparentObject() {
    for (Faded& faded : transparentDic_) {
        TransparentParam& param = faded.param;
        param.isTransparent = false;
        param.currentFadeTime += Time::DeltaTime();
        const float alpha = 1 + (destTransparent - 1) * std::min(1.0F, param.currentFadeTime / fadeInTime);
        for (const std::shared_ptr<Material>& material : param.materials) {
            if (!material) continue;
            const Color color = material->GetColor(Material::kMainColor);
            material->SetColor(Material::kMainColor, {color.r, color.g, color.b, alpha});
        }
    }
}

void CameraFlow::UpdateRayCastHit() {
    if (!targetObject) return;
    const Vector3 from = GetTransform().Position();
    const Vector3 to = targetObject->Position();
    // The ray ends at the target, so objects behind it stay solid.
    for (const RaycastHit& hit :
         Physics::RaycastAll({from, (to - from).Normalized()}, Distance(from, to), transparentLayer_)) {
        if (!hit.collider) continue;
        for (const Ref<Renderer> renderer : hit.collider->GetObject().GetComponentsInChildren<Renderer>())
            AddTransparent(*renderer);
    }
}

void CameraFlow::AddTransparent(Renderer& renderer) {
    const auto found = std::find_if(transparentDic_.begin(), transparentDic_.end(),
                                    [&](const Faded& faded) { return faded.renderer.Get() == &renderer; });
    // A renderer already faded just gets its mark back. Adding it again would store the faded
    // copies as its originals.
    if (found != transparentDic_.end()) {
        found->param.isTransparent = true;
        return;
    }
    // The faded look goes on fresh copies, also of materials that are the renderer's own already (once Lua has read
    // them), so that what the object wore comes back untouched.
    TransparentParam param;
    param.sharedMats = renderer.sharedMaterials;
    const std::shared_ptr<Shader> seeThrough = Shader::Require(kSeeThroughShader);
    // Empty slots stay empty, so the copies line up with the originals.
    for (const std::shared_ptr<Material>& worn : param.sharedMats) {
        const std::shared_ptr<Material>& faded =
            param.materials.emplace_back(worn ? std::make_shared<Material>(*worn) : nullptr);
        if (faded) faded->SetShader(seeThrough);
    }
    renderer.sharedMaterials = param.materials;
    transparentDic_.push_back({&renderer, std::move(param)});
}

// Entries whose renderer is gone are dropped; unmarked ones get their own materials back at once,
// without fading.
void CameraFlow::RemoveUnuseTransparent() {
    std::erase_if(transparentDic_, [](Faded& faded) {
        if (!faded.renderer) return true;
        if (faded.param.isTransparent) return false;
        faded.renderer->sharedMaterials = faded.param.sharedMats;
        return true;
    });
}

// True from the moment the renderer gets its faded copies until its entry is removed.
bool CameraFlow::IsFaded(const Renderer& renderer) const {
    return std::any_of(transparentDic_.begin(), transparentDic_.end(),
                       [&](const Faded& faded) { return faded.renderer.Get() == &renderer; });
}

REFLECT(CameraFlow, Component) {
    type.field("target", &CameraFlow::target, Content | Lua)
        .field("speed", &CameraFlow::speed, Content | Lua)
        .field("offset", &CameraFlow::offset, Content | Lua)
        .field("targetObject", &CameraFlow::targetObject, Content | Lua)
        .field("height", &CameraFlow::height, Content | Lua)
        .field("destTransparent", &CameraFlow::destTransparent, Content | Lua)
        .field("fadeInTime", &CameraFlow::fadeInTime, Content | Lua)
        .method("GetInstance", &CameraFlow::GetInstance, Lua)
        .method("UpdateTargetPosition", &CameraFlow::UpdateTargetPosition, Lua)
        .method("UpdateTransparentObject", &CameraFlow::UpdateTransparentObject, Lua)
        .method("UpdateRayCastHit", &CameraFlow::UpdateRayCastHit, Lua)
        .method("RemoveUnuseTransparent", &CameraFlow::RemoveUnuseTransparent, Lua);
}

}  // namespace helvon
