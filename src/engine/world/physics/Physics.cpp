/*
 * Casts a ray against the current set of colliders, filtered by layer, and returns the hits sorted
 * by distance. The single-hit form runs the full cast and takes the first entry, so it costs as
 * much as asking for all hits.
 */
#include "engine/world/physics/Physics.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/physics/ColliderSet.h"

namespace helvon {
// On a miss hit is left as the caller passed it.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    const std::vector<RaycastHit> all = RaycastAll(ray, maxDistance, layerMask);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    // With a direction of length 1, maxDistance and the hit distances are world units however long
    // the caller's direction was.
    const Ray unit{ray.origin, ray.direction.Normalized()};
    std::vector<RaycastHit> hits;
    for (const Collider* collider : ColliderSet::Current().All()) {
        if (!Layers::InMask(collider->GetObject().Layer(), layerMask)) continue;
        RaycastHit hit;
        if (!collider->Raycast(unit, maxDistance, hit)) continue;
        // Equal distances keep the order of enabling.
        const auto place =
            std::upper_bound(hits.begin(), hits.end(), hit.distance,
                             [](float distance, const RaycastHit& other) { return distance < other.distance; });
        hits.insert(place, hit);
    }
    return hits;
}

REFLECT(Physics) {
    type.method("Raycast", &Physics::Raycast, Lua)
        .defaults(Physics::kInfinity, Layers::kEverything)
        .method("RaycastAll", &Physics::RaycastAll, Lua)
        .defaults(Physics::kInfinity, Layers::kEverything);
}

}  // namespace helvon
