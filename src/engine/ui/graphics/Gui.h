#pragma once

// Immediate-mode controls, for a component's OnGUI. They show for the frame in which they are called for, over
// everything else. Their rectangles are screen pixels from the upper left corner.

#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/text/TextSettings.h"

namespace helvon {

struct GuiStyle {
    int fontSize = 22;
    Color textColor = Color::White();
    std::optional<TextAnchor> alignment;  // Otherwise upper left for a label, and the centre for a button.
};

struct Gui {
    static void Label(Rect rect, std::string_view text, const GuiStyle& style = {});
    // A label on a dark plate.
    static void Box(Rect rect, std::string_view text, const GuiStyle& style = {});
    // True in the frame in which a press that began on it ends on it.
    static bool Button(Rect rect, std::string_view text, const GuiStyle& style = {});

    // Whether a button of the last frame lies there, so that what is under it should not get the pointer.
    static bool HasButtonAt(Vector2 screenPoint);
};

}  // namespace helvon
