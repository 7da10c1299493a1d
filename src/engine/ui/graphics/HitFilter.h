#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Ref.h"

namespace helvon {

class Camera;

// For a component that has a say in whether the pointer hits the graphics at and below its object.
class HitFilter {
public:
    // The camera is empty for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) = 0;

protected:
    ~HitFilter() = default;
};

}  // namespace helvon
