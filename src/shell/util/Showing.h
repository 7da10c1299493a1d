#pragma once

#include "engine/scene/SceneObject.h"

namespace helvon {

// Activates or deactivates an object, given itself or any of its components. An empty handle is passed over.
inline void SetShown(Ref<SceneNode> node, bool shown) {
    if (node) node->GetObject().SetActive(shown);
}

}  // namespace helvon
