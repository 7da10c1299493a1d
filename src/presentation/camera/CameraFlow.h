#pragma once

// The main scene's follow camera: it trails its target at a fixed offset and height, and fades whatever stands on
// the layer "OcclusionTran" between itself and `targetObject`. One is live at a time: the one created last.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace helvon {

class Renderer;

class CameraFlow : public Component {
public:
    struct TransparentParam {
        std::vector<std::shared_ptr<Material>> materials;   // The renderer's own copies, faded.
        std::vector<std::shared_ptr<Material>> sharedMats;  // What it had before.
        float currentFadeTime = 0;
        bool isTransparent = true;  // Still in the way this frame.
    };

    // Empty when there is none.
    static Ref<CameraFlow> GetInstance();

    void UpdateTargetPosition();
    void UpdateTransparentObject();
    void UpdateRayCastHit();
    void RemoveUnuseTransparent();

    // Whether the renderer is faded now.
    bool IsFaded(const Renderer& renderer) const;

    Ref<Transform> target;
    float speed = 4.2F;
    Vector3 offset{-41.6F, -44.93823F, -42.1F};
    Ref<Transform> targetObject;
    float height = 3;
    float destTransparent = 0.2F;
    float fadeInTime = 3;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLateUpdate() override;
    void AddTransparent(Renderer& renderer);
    Vector3 Desired() const;

    float fixedHeight_ = 0;
    int transparentLayer_ = 0;
    struct Faded {
        Ref<Renderer> renderer;
        TransparentParam param;
    };

    std::vector<Faded> transparentDic_;  // In the order in which they began to fade.
};

}  // namespace helvon
