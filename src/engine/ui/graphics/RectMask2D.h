#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Shows what is below its object only within the object's rectangle, which is taken to be upright on the screen. It
// is cheaper than a Mask, and what lies wholly outside is not drawn at all.
class RectMask2D final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace helvon
