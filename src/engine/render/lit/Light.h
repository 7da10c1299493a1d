#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon {

enum class LightType { Spot, Directional, Point };

// Lights the lit shaders. They know one directional light, the first one enabled, and the ambient light; a light of
// another type is kept but draws nothing.
class Light : public Component {
public:
    // Where the light shines, in the world: its object's z axis.
    Vector3 Direction() const;

    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace helvon
