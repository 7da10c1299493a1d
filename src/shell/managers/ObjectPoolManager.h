#pragma once

#include <memory>
#include <string>

#include "shell/facade/Base.h"
#include "shell/managers/GameObjectPool.h"

namespace helvon {

// Named pools of scene objects, which last for the whole run.
class ObjectPoolManager : public Manager {
public:
    Transform& PoolRootObject();

    // Replaces a pool of that name. No pool enforces its `maxSize`.
    std::shared_ptr<GameObjectPool> CreatePool(const std::string& poolName, int initSize, int maxSize,
                                               const SceneObject& original);
    std::shared_ptr<GameObjectPool> GetPool(const std::string& poolName) const;
    Ref<SceneObject> Get(const std::string& poolName) const;
    void Release(const std::string& poolName, SceneObject& object) const;
    // A step of the teardown. The pools and their objects stay through it.
    void Close() {}

private:
    Ref<Transform> root_;
    OrderedMap<std::string, std::shared_ptr<GameObjectPool>> pools_;
};

}  // namespace helvon
