#include "shell/managers/GameObjectPool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

GameObjectPool::GameObjectPool(std::string name, const SceneObject& original, int count, Ref<Transform> root)
    : name_(std::move(name)), root_(root) {
    for (int i = 0; i < count; ++i) Park(*original.Instantiate());
}

Ref<SceneObject> GameObjectPool::NextAvailableObject() {
    while (!parked_.empty()) {
        const Ref<SceneObject> object = parked_.back();
        parked_.pop_back();
        if (!object) continue;
        object->SetActive(true);
        return object;
    }
    Log::Warning("No object available & cannot grow pool: {}", name_);
    return nullptr;
}

void GameObjectPool::ReturnObjectToPool(const std::string& pool, SceneObject& object) {
    if (pool == name_) {
        Park(object);
    } else {
        Log::Error("Trying to add object to incorrect pool {} ", name_);
    }
}

void GameObjectPool::Park(SceneObject& object) {
    object.SetActive(false);
    // An object that is returned twice must not be handed to two users.
    std::erase(parked_, Ref(object));
    parked_.emplace_back(object);
    object.GetTransform().SetParent(root_, Keep::Local);
}

REFLECT(GameObjectPool, Object) {
    type.exported("Helvon")
        .constructor([](const std::string& name, const SceneObject& original, int count, int /*maxSize*/,
                        Ref<Transform> root) { return std::make_shared<GameObjectPool>(name, original, count, root); })
        .method("NextAvailableObject", &GameObjectPool::NextAvailableObject, Lua)
        .method("ReturnObjectToPool", &GameObjectPool::ReturnObjectToPool, Lua);
}

}  // namespace helvon
