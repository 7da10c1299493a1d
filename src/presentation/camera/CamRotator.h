#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Turns about its own vertical axis, steadily, while it is active.
class CamRotator : public Component {
public:
    bool isActive = false;
    float speed = 0.33F;  // Degrees a second.

private:
    void OnUpdate() override;
};

}  // namespace helvon
