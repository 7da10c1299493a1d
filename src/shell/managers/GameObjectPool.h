#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace helvon {

// Inactive copies of a template, parked under one object. It never grows, and hands out the latest parked first.
class GameObjectPool : public Object {
public:
    GameObjectPool(std::string name, const SceneObject& original, int count, Ref<Transform> root);

    // Empty, with a warning, when none is parked.
    Ref<SceneObject> NextAvailableObject();
    void ReturnObjectToPool(const std::string& pool, SceneObject& object);

private:
    void Park(SceneObject& object);

    std::string name_;
    Ref<Transform> root_;
    std::vector<Ref<SceneObject>> parked_;
};

}  // namespace helvon
