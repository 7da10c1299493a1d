#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

// Spins a model about its vertical axis while the pointer drags across its object.
class SpanLuaBehaviour : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { IsDrag = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { IsDrag = false; }
    void SetOffModel(Ref<SceneObject> go);
    void SetSpanSpeed(float speed) { Speed = speed; }

    Ref<SceneObject> Model;
    float Speed = 1;  // Degrees for each pixel.
    bool IsDrag = false;

private:
    REFLECTED(SpanLuaBehaviour);

    void OnUpdate() override;

    Vector3 mRotation;
};

}  // namespace helvon
