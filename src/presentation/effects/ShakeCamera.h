#pragma once

#include "engine/render/Camera.h"

namespace helvon {

// Shakes a camera a number of times on real time, so that slow motion does not slow it, and then puts it back.
class ShakeCamera : public Component {
public:
    void SetCamera(Ref<SceneObject> camera);
    // Ignored while a shake runs.
    void Shake(int count, float strong);

    float shakeTime = 0;
    float fps = 30;
    float frameTime = 0.01F;
    float shakeDelta = 0.1F;
    Ref<Camera> mCamera;
    bool isshakeCamera = false;
    float dir = 1;
    int nCount = 3;
    float mShakeStrong = 1;
    Vector3 mSourcePos;
    float mDeltaTime = 0;

private:
    void OnUpdate() override;
};

}  // namespace helvon
