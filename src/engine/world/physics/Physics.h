#pragma once

#include <vector>

#include "engine/scene/Layers.h"
#include "engine/world/physics/Collider.h"

namespace helvon {

// Rays cast against the enabled colliders, by layer mask.
struct Physics {
    static constexpr float kInfinity = 1e30F;

    // The nearest hit on a layer of the mask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = Layers::kEverything);
    // Every hit, the nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = Layers::kEverything);
};

}  // namespace helvon
