/*
 * Wraps a SpawnPool that Init adds to the root object, and hands out copies of one template from
 * it. Init has to run before anything else, since the other methods reach the pool through Pool(),
 * which throws without it.
 */
#include "uitoolkit/lists/ZuSpawnPool.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/pool/SpawnPool.h"

namespace helvon {

// Each call adds another SpawnPool and points pool_ at it, so later calls no longer reach copies
// from an earlier one.
void ZuSpawnPool::Init(Transform& itemTemplate, Transform& root) {
    mTemplate = itemTemplate;
    // The id keeps the name apart from that of any other root with the same name and template.
    pool_ =
        root.GetObject().AddComponent<SpawnPool>(fmt::format("{}{}#{}", root.Name(), itemTemplate.Name(), Id().Key()));
    pool_->CreatePrefabPool({.prefab = itemTemplate,
                             .cullDespawned = true,
                             .cullAbove = 10,
                             .cullDelay = 60,
                             .limitInstances = true,
                             .limitAmount = 10000,
                             .limitFIFO = true});
}

SpawnPool& ZuSpawnPool::Pool() const {
    if (!pool_) throw Error("the ZuSpawnPool of {} is used before Init", Path());
    return *pool_;
}

Ref<Transform> ZuSpawnPool::Instantiate() {
    // The prefab pool was made for the template given to Init, so mTemplate should still be that
    // one.
    const Ref<Transform> instance = Pool().Spawn(*mTemplate);
    // A reused copy may still have the place, rotation and scale of its last use.
    instance->SetLocalPosition({});
    instance->SetLocalRotation(mTemplate->LocalRotation());
    instance->SetLocalScale(mTemplate->LocalScale());
    return instance;
}

// The copy goes back to the pool for reuse, so the caller should not go on using it.
void ZuSpawnPool::Destroy(Transform& instance) {
    Pool().Despawn(instance);
}

void ZuSpawnPool::DestroyAll() {
    Pool().DespawnAll();
}

REFLECT(ZuSpawnPool, Component) {
    type.field("mTemplate", &ZuSpawnPool::mTemplate, Lua)
        .method("Init", &ZuSpawnPool::Init, Lua)
        .method("Instantiate", &ZuSpawnPool::Instantiate, Lua)
        .method("Destroy", &ZuSpawnPool::Destroy, Lua)
        .method("DestroyAll", &ZuSpawnPool::DestroyAll, Lua);
}

}  // namespace helvon
