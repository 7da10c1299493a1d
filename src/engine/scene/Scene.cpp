/*
 * Wakes a group of top objects by settling the activity of every tree first and running hooks
 * second.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace helvon {

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const Transform* root : roots_) roots.emplace_back(root->GetObject());
    return roots;
}

void Scene::Wake() {
    isRunning_ = true;
    std::vector<Ref<Component>> affected;
    for (const Transform* root : roots_) root->GetObject().UpdateActivity(affected);
    SceneObject::CatchUp(affected);
}

void Scene::Clear() {
    while (!roots_.empty()) {
        Transform& root = *roots_.front();
        root.GetObject().Dismantle();
        // Dismantle returns at once for a root that is half-way through already, so without this
        // the loop would not end.
        root.Unlink();
    }
}

}  // namespace helvon
