#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace helvon {

// Copies of one template, never more than `maxCount`. A hidden copy counts as free.
class CappedPool {
public:
    CappedPool() = default;
    CappedPool(Ref<SceneObject> original, int maxCount) : original_(original), maxCount_(maxCount) {}

    // The first free copy, shown again, or else a new one; at the cap, the oldest is destroyed to make room.
    Ref<SceneObject> GenerateObject();
    // Hides the object if it is one of the pool's.
    void RecycleObject(Ref<SceneObject> object);
    // Forgets the copies without destroying them.
    void DestroyObject() { copies_.clear(); }
    int ItemCount() const { return static_cast<int>(copies_.size()); }

private:
    Ref<SceneObject> original_;
    int maxCount_ = 0;
    std::vector<Ref<SceneObject>> copies_;  // The oldest first.
};

}  // namespace helvon
