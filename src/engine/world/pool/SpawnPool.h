#pragma once

// A named group of pools, one for each template. A returned instance is deactivated and kept below the pool's object
// until it is wanted again. The instances are destroyed with the pool.

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace helvon {

struct PoolSettings {
    Ref<Transform> prefab;
    int preloadAmount = 0;
    // Returned instances beyond `cullAbove` are destroyed `cullDelay` seconds after there came to be too many.
    bool cullDespawned = false;
    int cullAbove = 50;
    float cullDelay = 60;
    // With `limitAmount` instances in use, a spawn gives nothing, or with `limitFIFO` takes the oldest back.
    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;
};

class SpawnPool : public Component {
public:
    explicit SpawnPool(std::string name = "") : poolName(std::move(name)) {}

    // Empty when there is none.
    static Ref<SpawnPool> Named(const std::string& name);

    // Does nothing for a template that has its pool already.
    void CreatePrefabPool(const PoolSettings& settings);

    // An active instance at that place in the world, as the last child of `parent` or of the pool's object. A
    // template without a pool gets one with the default settings.
    Ref<Transform> Spawn(Transform& prefab, Vector3 position = {}, Quaternion rotation = {},
                         Ref<Transform> parent = nullptr);
    void Despawn(Transform& instance);
    void DespawnAll();
    bool IsSpawned(Ref<Transform> instance) const;
    int SpawnedCount() const;

    // Unless it is given one, the object's name at the pool's creation, without "Pool" and "(Clone)".
    std::string poolName;
    std::vector<PoolSettings> prefabs;  // These pools are made at the creation.

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct PrefabPool {
        PoolSettings settings;
        std::vector<Ref<Transform>> spawned;  // The oldest first.
        std::vector<Ref<Transform>> spare;
        CallHandle cull;
    };

    PrefabPool* FindPool(Ref<Transform> prefab);
    Ref<Transform> TakeSpare(PrefabPool& pool);
    void Return(PrefabPool& pool, Ref<Transform> instance);
    static void Cull(PrefabPool& pool);

    std::deque<PrefabPool> pools_;  // A deque, because the hooks of an instance may add a pool.
};

}  // namespace helvon
