/*
 * Declares a Selectable that turns pointer clicks into an event that content can wire.
 */
#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace helvon {

class Button : public Selectable, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    WiredEvent<> onClick;
};

}  // namespace helvon
