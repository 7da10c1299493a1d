#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

// Tells the animation controller beside it whether its button is held, through the flag "ButtonDown". It starts
// switched off, and reacts only while something switches it on.
class ButtonScaleAnim : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    void OnPointerDown(const PointerEvent&) override { SetDown(true); }
    void OnPointerUp(const PointerEvent&) override { SetDown(false); }

private:
    REFLECTED(ButtonScaleAnim);

    void OnCreate() override;
    void OnStart() override { SetEnabled(false); }
    void SetDown(bool isDown) const;

    Ref<Component> anim;
};

}  // namespace helvon
