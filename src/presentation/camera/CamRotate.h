#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

// Turns about its own vertical axis while the pointer that went down on its collider drags sideways.
class CamRotate : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool roate = false;
    float RoatedSpeed = 1000;

protected:
    void OnStart() override { roate = false; }

private:
    void OnUpdate() override;
};

}  // namespace helvon
