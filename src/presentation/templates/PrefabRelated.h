#pragma once

#include <vector>

#include "shell/facade/Base.h"

namespace helvon {

// Makes copies of the templates listed on it, placed at the origin of a parent, on the layer "UI".
class PrefabRelated : public View {
public:
    // Below this object; a missing entry gives no copy.
    std::vector<Ref<SceneObject>> GetPrefab();
    std::vector<Ref<SceneObject>> GetPrefabWithParent(Ref<SceneObject> parent);

    std::vector<Ref<SceneObject>> ArrPrefab;
};

}  // namespace helvon
