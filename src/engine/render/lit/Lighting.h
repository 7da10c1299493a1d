#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/World.h"

namespace helvon {

class Light;

// What the lit shaders are told of the light: the ambient light and the first enabled directional light. Without
// one, the scene is lit from above and in front, dimly.
class Lighting : public Service {
public:
    static Lighting& Current() { return World::Current().Get<Lighting>(); }

    void Add(Light& light) { lights_.push_back(&light); }
    void Remove(Light& light) { std::erase(lights_, &light); }

    // Null when no directional light is enabled.
    const Light* Sun() const;
    // Both premultiplied by the intensity.
    Vector3 SunColor() const;
    Vector3 SunDirection() const;
    Vector3 AmbientColor() const { return {ambientLight.r, ambientLight.g, ambientLight.b}; }

    Color ambientLight{0.35F, 0.35F, 0.4F, 1};

private:
    std::vector<Light*> lights_;
};

// The lighting as Lua and content know it.
struct RenderSettings {
    static Color AmbientLight() { return Lighting::Current().ambientLight; }
    static void SetAmbientLight(Color color) { Lighting::Current().ambientLight = color; }
};

}  // namespace helvon
