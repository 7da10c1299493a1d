#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Shows what is below its object only where the texture of the object's graphic is mostly opaque.
class Mask final : public Component {
public:
    bool showMaskGraphic = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace helvon
