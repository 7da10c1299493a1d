#pragma once

// The cancel areas of the hammer and bomb modes: a press sounds and cancels that mode's prop.

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon::brisko {

class GameUIManager;

class EffectCancelButton : public Component, public PointerDownHandler {
protected:
    using Cancel = void (GameUIManager::*)();
    explicit EffectCancelButton(Cancel cancel) : cancel_(cancel) {}

private:
    void OnPointerDown(const PointerEvent& event) override;

    Cancel cancel_;
};

class HammerEffectCancelButton : public EffectCancelButton {
public:
    HammerEffectCancelButton();
};

class BombEffectCancelButton : public EffectCancelButton {
public:
    BombEffectCancelButton();
};

}  // namespace helvon::brisko
