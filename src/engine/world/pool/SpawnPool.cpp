/*
 * Hands out instances of templates and takes them back for reuse, with one pool for each template.
 * An instance moves between two lists of its pool: Spawn takes it from spare to spawned, and
 * Return, reached through Despawn, DespawnAll or a full FIFO pool, moves it back. Instances can be
 * destroyed from outside, which leaves null entries in the lists, so the code purges or skips
 * these before it relies on a count or an entry. Activation and deactivation can run other code
 * that calls back into the pool, and the order of steps allows for that. Pools are found by name
 * through a service of the current world.
 */
#include "engine/world/pool/SpawnPool.h"

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

struct PoolNames : Service {
    OrderedMap<std::string, Ref<SpawnPool>> pools;
};

OrderedMap<std::string, Ref<SpawnPool>>& PoolsByName() {
    return World::Current().Get<PoolNames>().pools;
}

// The null test comes first because destroyed instances leave null entries, which a null argument
// would otherwise match.
bool Holds(const std::vector<Ref<Transform>>& instances, Ref<Transform> instance) {
    return instance && std::find(instances.begin(), instances.end(), instance) != instances.end();
}

}  // namespace

Ref<SpawnPool> SpawnPool::Named(const std::string& name) {
    const Ref<SpawnPool>* pool = PoolsByName().Find(name);
    return pool ? *pool : nullptr;
}

void SpawnPool::OnCreate() {
    // An object called "BulletPool(Clone)" gives the pool name "Bullet".
    if (poolName.empty()) poolName = ReplaceAll(ReplaceAll(Name(), "Pool", ""), "(Clone)", "");
    // On a duplicate name the first pool keeps it. This one still works, but Named does not find
    // it.
    if (!PoolsByName().Add(poolName, this)) Log::Error("{}: there is a pool named \"{}\" already", Path(), poolName);
    for (const PoolSettings& settings : prefabs) CreatePrefabPool(settings);
}

void SpawnPool::OnDestroy() {
    // A pool whose name was already taken must not remove the entry of the one that holds it.
    if (Named(poolName) == this) PoolsByName().Erase(poolName);
    for (const PrefabPool& pool : pools_) {
        // Spawned instances may hang under other parents, so they are destroyed one by one rather
        // than left to go with the pool's object.
        for (const auto* instances : {&pool.spawned, &pool.spare}) {
            for (const Ref<Transform> instance : *instances) {
                if (instance) Destroy(instance->GetObject());
            }
        }
    }
}

SpawnPool::PrefabPool* SpawnPool::FindPool(Ref<Transform> prefab) {
    for (PrefabPool& pool : pools_) {
        if (pool.settings.prefab == prefab) return &pool;
    }
    return nullptr;
}

void SpawnPool::CreatePrefabPool(const PoolSettings& settings) {
    if (!settings.prefab) throw Error("a pool of {} has no template", Path());
    if (FindPool(settings.prefab)) return;
    // The pool is listed before anything is instantiated, so a nested call for the same template
    // finds it and adds no second one. Adding to the end of a deque leaves references to its
    // elements valid.
    PrefabPool& pool = pools_.emplace_back(PrefabPool{settings});
    for (int i = 0; i < settings.preloadAmount; ++i) {
        const Ref<SceneObject> instance = settings.prefab->GetObject().Instantiate(GetTransform());
        instance->SetActive(false);
        pool.spare.emplace_back(instance->GetTransform());
    }
}

Ref<Transform> SpawnPool::Spawn(Transform& prefab, Vector3 position, Quaternion rotation, Ref<Transform> parent) {
    // Without effect when the template has a pool, so the settings it was made with stay in force.
    CreatePrefabPool({.prefab = prefab});
    PrefabPool& pool = *FindPool(prefab);
    // Destroyed instances still count here, so they are purged only when the limit seems reached,
    // and then the count is taken again. With a limit of 3 and one of 3 destroyed, 2 remain and
    // the spawn goes ahead.
    if (pool.settings.limitInstances && Count(pool.spawned) >= pool.settings.limitAmount) {
        std::erase(pool.spawned, nullptr);
    }
    if (pool.settings.limitInstances && Count(pool.spawned) >= pool.settings.limitAmount) {
        // The test for an empty list covers a limit of 0, where there is no oldest instance to
        // take back.
        if (!pool.settings.limitFIFO || pool.spawned.empty()) return nullptr;
        Return(pool, pool.spawned.front());
    }

    if (!parent) parent = GetTransform();
    Ref<Transform> instance = TakeSpare(pool);
    if (!instance) instance = prefab.GetObject().Instantiate(position, rotation, parent)->GetTransform();
    // Listed before the activation, so that code run by it can already despawn the instance.
    pool.spawned.push_back(instance);
    instance->SetParent(parent, Keep::Local);
    instance->SetAsLastSibling();
    // The world position and rotation are set after the parent, since a later change of parent
    // that keeps the local values would move the instance.
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    instance->GetObject().SetActive(true);
    return instance;
}

Ref<Transform> SpawnPool::TakeSpare(PrefabPool& pool) {
    std::erase(pool.spare, nullptr);
    if (pool.spare.empty()) return nullptr;
    const Ref<Transform> instance = pool.spare.front();
    pool.spare.erase(pool.spare.begin());
    return instance;
}

void SpawnPool::Despawn(Transform& instance) {
    for (PrefabPool& pool : pools_) {
        if (Holds(pool.spawned, instance)) return Return(pool, instance);
        // Returning an instance a second time is harmless and logs nothing.
        if (Holds(pool.spare, instance)) return;
    }
    Log::Error("{} is no instance of the pool {}", instance.Path(), Path());
}

void SpawnPool::DespawnAll() {
    // Goes by index because a hook may add a pool, which invalidates the deque's iterators. The
    // inner loop walks a copy, since Return changes the list, and checks each instance again in
    // case a hook has already returned it.
    for (size_t i = 0; i < pools_.size(); ++i) {
        std::erase(pools_[i].spawned, nullptr);
        for (const Ref<Transform> instance : std::vector(pools_[i].spawned)) {
            if (Holds(pools_[i].spawned, instance)) Return(pools_[i], instance);
        }
    }
}

void SpawnPool::Return(PrefabPool& pool, Ref<Transform> instance) {
    std::erase(pool.spawned, instance);
    if (!instance) return;
    // In the spare list before the deactivation, so that a Despawn from its hooks finds the
    // instance there and stops.
    pool.spare.push_back(instance);
    instance->GetObject().SetActive(false);
    // What the deactivation told may have destroyed it.
    if (instance) instance->SetParent(GetTransform(), Keep::Local);
    // One pending call is enough for many returns, as Cull counts afresh when it runs. Preloading
    // alone never schedules it.
    if (pool.settings.cullDespawned && Count(pool.spare) > pool.settings.cullAbove && !pool.cull.IsPending()) {
        pool.cull = Invoke(pool.settings.cullDelay, [&pool] { Cull(pool); });
    }
}

void SpawnPool::Cull(PrefabPool& pool) {
    std::erase(pool.spare, nullptr);
    // With cullAbove 50 and 53 spare, the 3 at the back go, the latest returned. The floor of 0
    // stops a negative setting from reading the back of an empty list.
    for (; Count(pool.spare) > std::max(0, pool.settings.cullAbove); pool.spare.pop_back()) {
        Destroy(pool.spare.back()->GetObject());
    }
}

bool SpawnPool::IsSpawned(Ref<Transform> instance) const {
    return std::any_of(pools_.begin(), pools_.end(),
                       [&](const PrefabPool& pool) { return Holds(pool.spawned, instance); });
}

int SpawnPool::SpawnedCount() const {
    int count = 0;
    for (const PrefabPool& pool : pools_) {
        for (const Ref<Transform> instance : pool.spawned) count += instance ? 1 : 0;
    }
    return count;
}

REFLECT(PoolSettings) {
    type.field("prefab", &PoolSettings::prefab, Content)
        .field("preloadAmount", &PoolSettings::preloadAmount, Content)
        .field("cullDespawned", &PoolSettings::cullDespawned, Content)
        .field("cullAbove", &PoolSettings::cullAbove, Content)
        .field("cullDelay", &PoolSettings::cullDelay, Content)
        .field("limitInstances", &PoolSettings::limitInstances, Content)
        .field("limitAmount", &PoolSettings::limitAmount, Content)
        .field("limitFIFO", &PoolSettings::limitFIFO, Content);
}

REFLECT(SpawnPool, Component) {
    type.field("poolName", &SpawnPool::poolName, Content).field("prefabs", &SpawnPool::prefabs, Content);
}

}  // namespace helvon
