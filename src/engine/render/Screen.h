#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace helvon {

// The screen as the game sees it, with or without a window. Screen points are pixels from its lower left corner. A
// window of another size shows it scaled.
struct Screen {
    static int Width();
    static int Height();
    static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // Throws for a size that cannot be drawn.
    static void SetSize(int width, int height);

    static Event<>& Changed();
};

}  // namespace helvon
