#include "shell/managers/ObjectPoolManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

Transform& ObjectPoolManager::PoolRootObject() {
    if (!root_) root_ = SceneObject::Create("ObjectPool", GetTransform())->GetTransform();
    return *root_;
}

std::shared_ptr<GameObjectPool> ObjectPoolManager::CreatePool(const std::string& poolName, int initSize,
                                                              int /*maxSize*/, const SceneObject& original) {
    return pools_.Set(poolName, std::make_shared<GameObjectPool>(poolName, original, initSize, PoolRootObject()));
}

std::shared_ptr<GameObjectPool> ObjectPoolManager::GetPool(const std::string& poolName) const {
    const std::shared_ptr<GameObjectPool>* pool = pools_.Find(poolName);
    return pool ? *pool : nullptr;
}

Ref<SceneObject> ObjectPoolManager::Get(const std::string& poolName) const {
    const std::shared_ptr<GameObjectPool> pool = GetPool(poolName);
    if (!pool) {
        Log::Error("Invalid pool name specified: {}", poolName);
        return nullptr;
    }
    const Ref<SceneObject> object = pool->NextAvailableObject();
    if (!object) Log::Warning("No object available in pool. Consider setting fixedSize to false.: {}", poolName);
    return object;
}

void ObjectPoolManager::Release(const std::string& poolName, SceneObject& object) const {
    if (const std::shared_ptr<GameObjectPool> pool = GetPool(poolName)) {
        pool->ReturnObjectToPool(poolName, object);
    } else {
        Log::Error("No pool available with name: {}", poolName);
    }
}

REFLECT(ObjectPoolManager, Manager) {
    type.exported("Helvon")
        .property("PoolRootObject", &ObjectPoolManager::PoolRootObject, Lua)
        .method("CreatePool", &ObjectPoolManager::CreatePool, Lua)
        .method("GetPool", &ObjectPoolManager::GetPool, Lua)
        .method("Get", &ObjectPoolManager::Get, Lua)
        .method("Release", &ObjectPoolManager::Release, Lua)
        .method("Close", &ObjectPoolManager::Close, Lua);
}

}  // namespace helvon
