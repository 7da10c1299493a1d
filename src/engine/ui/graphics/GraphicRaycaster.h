#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon {

class Graphic;

// Finds what the pointer is over. Every canvas takes part, unless one of these stands disabled beside it.
class GraphicRaycaster final : public Component {
public:
    // The ray-cast target that is drawn last among those whose rectangle holds the point and whose clips, masks,
    // groups and hit filters let it through. Empty when there is none.
    static Ref<Graphic> TopmostAt(Vector2 screenPoint);
};

}  // namespace helvon
