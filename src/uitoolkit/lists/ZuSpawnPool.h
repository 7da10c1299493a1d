#pragma once

#include "engine/scene/Component.h"

namespace helvon {

class SpawnPool;

// Reusable copies of one template below a root object: the entries of a list or a grid.
class ZuSpawnPool : public Component {
public:
    void Init(Transform& itemTemplate, Transform& root);
    // At the root's origin, with the template's rotation and scale.
    Ref<Transform> Instantiate();
    void Destroy(Transform& instance);
    void DestroyAll();

    Ref<Transform> mTemplate;

private:
    SpawnPool& Pool() const;

    Ref<SpawnPool> pool_;
};

}  // namespace helvon
