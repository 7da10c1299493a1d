#pragma once

#include <vector>

#include "engine/scene/SceneNode.h"

namespace helvon {

// Destroys those of the templates that no registered field leads to, from a running scene or from a template outside
// the list, and takes them off the list. Says whether it destroyed any.
bool DestroyUnreferencedTemplates(std::vector<Ref<SceneNode>>& candidates);

}  // namespace helvon
