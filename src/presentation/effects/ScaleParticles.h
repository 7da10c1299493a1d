#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Scales the particles of the effect below it whenever it is shown.
class ScaleParticles : public Component {
public:
    float size = 1;

protected:
    void OnEnable() override;
};

}  // namespace helvon
