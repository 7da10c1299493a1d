/*
 * Swings a camera to alternating sides of a stored rest position. SetCamera must come first, as it
 * records that position; Shake then arms the counters, and OnUpdate makes the swings and restores
 * the camera when the count or the time budget runs out.
 */
#include "presentation/effects/ShakeCamera.h"

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace helvon {
namespace {

constexpr float kShakeBudget = 100;
// A head start on the first interval: at 30 swings a second it comes after about 0.023 seconds
// instead of 0.033.
constexpr float kFirstSwing = 0.01F;

}  // namespace

void ShakeCamera::SetCamera(Ref<SceneObject> camera) {
    mCamera = camera ? camera->GetComponent<Camera>() : nullptr;
    if (mCamera) mSourcePos = mCamera->GetTransform().LocalPosition();
}

void ShakeCamera::Shake(int count, float strong) {
    if (isshakeCamera) return;
    if (!mCamera) throw Error("ShakeCamera on \"{}\" has no camera: call SetCamera first", GetObject().Name());
    nCount = count;
    mShakeStrong = strong;
    shakeTime = kShakeBudget;
    frameTime = kFirstSwing;
    isshakeCamera = true;
    mDeltaTime = Time::RealtimeSinceStartup();
}

void ShakeCamera::OnUpdate() {
    if (!isshakeCamera || !mCamera) return;
    const float now = Time::RealtimeSinceStartup();
    const float elapsed = now - mDeltaTime;
    Transform& place = mCamera->GetTransform();
    // Tested before swinging, so the camera holds its last swing until the next update restores
    // it; a count below 1 ends without a swing.
    if (shakeTime <= 0 || nCount < 1) {
        place.SetLocalPosition(mSourcePos);
        isshakeCamera = false;
    } else {
        shakeTime -= elapsed;
        frameTime += elapsed;
        if (frameTime > 1 / fps) {
            --nCount;
            frameTime = 0;
            // With the defaults and strength 1 the offsets run -0.1, 0.1, -0.1; each is added to
            // the rest position, so they don't build up.
            const float offset = shakeDelta * mShakeStrong * -dir;
            dir = -dir;
            place.SetLocalPosition(mSourcePos + Vector3{offset, offset, offset});
        }
    }
    // Despite its name this holds the time of the last update, from which the next elapsed time is
    // taken.
    mDeltaTime = now;
}

REFLECT(ShakeCamera, Component) {
    type.field("mCamera", &ShakeCamera::mCamera, Content | Lua)
        .field("isshakeCamera", &ShakeCamera::isshakeCamera, Lua)
        .method("SetCamera", &ShakeCamera::SetCamera, Lua)
        .method("Shake", &ShakeCamera::Shake, Lua);
}

}  // namespace helvon
