/*
 * Registers the cursor frame's isShow flag for reflection.
 */
#include "games/brisko/game/PlacedFrame.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

REFLECT(PlacedFrame, Component) {
    type.field("isShow", &PlacedFrame::isShow);
}

}  // namespace helvon::brisko
