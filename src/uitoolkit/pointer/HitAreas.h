#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/HitFilter.h"

namespace helvon {

// Shows nothing, but the pointer hits its rectangle.
class Raycast4Response : public Graphic {
protected:
    void OnPopulateMesh(Vertices&) override {}
};

class Raycast4Response2 : public Raycast4Response {};

// Lets the pointer hit the image beside it only where its sprite is opaque enough.
class IrregularRaycastMask : public Component, public HitFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) override;

    float alpahThreshold = 0.5F;
};

}  // namespace helvon
