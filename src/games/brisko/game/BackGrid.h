#pragma once

// One cell of the board. While a press is held, the pointer entering a free cell next to the cursor frame previews the
// queue's next number there, as a swipe towards it does. A piece covers its cell, so entering an occupied cell reaches
// the piece instead.

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon::brisko {

class BackGrid : public Component, public PointerEnterHandler {
public:
    int index = -1;  // The board's number for the cell; the board controller sets it.

private:
    void OnPointerEnter(const PointerEvent& event) override;
};

}  // namespace helvon::brisko
