#pragma once

#include "engine/scene/Component.h"

namespace helvon {

class Image;

// Lets a filled image grow. A move to a smaller amount stops after its first step.
class MoveImageFillAmount : public Component {
public:
    // A bar that is below `s` grows from where it is.
    void StartMove(float s, float e, float length);
    void Reset() const;
    void SetFillAmount(float progress);

    Ref<Image> image;  // The object's own, unless content names another.
    float start = 0;
    float end = 0;
    float time = 0;
    float startTime = 0;
    bool isMoving = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { isMoving = false; }
};

}  // namespace helvon
