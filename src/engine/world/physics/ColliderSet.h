#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace helvon {

class Collider;

// The enabled colliders of the world, in the order of their enabling. Taps reach them too: a press that meets no
// interface graphic goes to the nearest collider that a camera sees under the pointer, on the camera's layers.
class ColliderSet : public Service {
public:
    ColliderSet();

    static ColliderSet& Current() { return World::Current().Get<ColliderSet>(); }

    void Add(Collider& collider) { colliders_.push_back(&collider); }
    void Remove(Collider& collider) { std::erase(colliders_, &collider); }
    const std::vector<Collider*>& All() const { return colliders_; }

private:
    std::vector<Collider*> colliders_;
};

}  // namespace helvon
