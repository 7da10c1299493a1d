/*
 * Keeps the tree of objects: how they are made, found, switched on and off, copied and taken
 * apart. A change of activity works in two steps, first settling activeInHierarchy_ down the tree
 * while collecting the affected components, then letting each catch up. Copies are built in the
 * templates scene, where nothing is active, and wake only once linked to their destination. Hooks
 * may destroy objects along the way, so the code that runs them holds handles or checks again, and
 * leaves freeing the memory to the world.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/Cloner.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"

namespace helvon {
namespace {

// Visits the active objects, each before its children, until `visit` says that it has found what it wants.
template <class Visit>
bool AnyActive(SceneObject& object, const Visit& visit) {
    // Nothing below an inactive object is active, so the whole branch is left out.
    if (!object.IsActiveInHierarchy()) return false;
    if (visit(object)) return true;
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (AnyActive(transform.GetChild(i).GetObject(), visit)) return true;
    }
    return false;
}

template <class Visit>
void VisitActive(const Visit& visit) {
    for (const Ref<SceneObject> root : SceneObject::Roots()) {
        if (AnyActive(*root, visit)) return;
    }
}

}  // namespace

// The hierarchy owns the object from here until Dismantle hands it to the world.
SceneObject::SceneObject(std::string name, Transform* parent, Scene* scene) : name_(std::move(name)) {
    object_ = this;
    transform_ = static_cast<Transform*>(components_.emplace_back(std::make_unique<Transform>()).get());
    transform_->object_ = this;
    transform_->Link(parent, scene);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    if (!parent) return Create(std::move(name), Scenes::Current().Active());
    auto* object = new SceneObject(std::move(name), parent.Get(), nullptr);
    object->layer_ = parent->GetObject().layer_;
    object->RefreshActivity();
    return object;
}

Ref<SceneObject> SceneObject::Create(std::string name, Scene& scene) {
    auto* object = new SceneObject(std::move(name), nullptr, &scene);
    object->RefreshActivity();
    return object;
}

std::vector<Ref<SceneObject>> SceneObject::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const Scene* scene : Scenes::Current().Running()) {
        for (const Transform* root : scene->roots_) roots.emplace_back(root->GetObject());
    }
    return roots;
}

SceneObject* SceneObject::FindAmong(const std::vector<Transform*>& candidates, std::string_view path, Include include) {
    const size_t slash = path.find('/');
    for (const Transform* candidate : candidates) {
        SceneObject& object = candidate->GetObject();
        // For Menu/Play the name here is Menu, and Play is then sought among its children. With no
        // slash, substr takes the whole path.
        if (object.name_ != path.substr(0, slash)) continue;
        if (include == Include::ActiveOnly && !object.activeInHierarchy_) continue;
        if (slash == std::string_view::npos) return &object;
        // When the rest is not found the loop goes on, as a later sibling may have the same name.
        // The check above must come first: npos + 1 wraps to 0 and would search for the whole path
        // again.
        if (SceneObject* found = FindAmong(candidate->children_, path.substr(slash + 1), include)) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const bool fromTop = path.starts_with('/');
    for (const Scene* scene : Scenes::Current().Running()) {
        // The bool counts as 0 or 1 here, so /Menu/Play loses its slash. The tops of scenes are
        // tried first and win over a match deeper down.
        if (SceneObject* found = FindAmong(scene->roots_, path.substr(fromTop), Include::ActiveOnly)) return found;
    }
    SceneObject* found = nullptr;
    if (!fromTop) {
        VisitActive([&](SceneObject& object) {
            found = FindAmong(object.transform_->children_, path, Include::ActiveOnly);
            return found != nullptr;
        });
    }
    return found;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    VisitActive([&](SceneObject& object) {
        if (object.tag_ == tag) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitActive([&](SceneObject& object) {
        if (object.tag_ == tag) found.emplace_back(object);
        return false;
    });
    return found;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw Error("{} cannot go on layer {}: there is none", Path(), layer);
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    UpdateActivity(affected);
    CatchUp(affected);
}

void SceneObject::UpdateActivity(std::vector<Ref<Component>>& affected) {
    const Transform* parent = transform_->parent_;
    // scene_ is read only without a parent, as the scene of a tree hangs on its top object. A
    // dying object counts as inactive whatever its own flag says.
    const bool active =
        activeSelf_ && !isDying_ && (parent ? parent->GetObject().activeInHierarchy_ : transform_->scene_->IsRunning());
    // Children take only this flag from above, so an unchanged result ends the walk. Under an
    // inactive parent, SetActive(true) stores the wish but still works out false here, and no hook
    // runs.
    if (std::exchange(activeInHierarchy_, active) == active) return;

    // The Transform has no hooks.
    for (size_t i = 1; i < components_.size(); ++i) affected.emplace_back(components_[i].get());
    for (const Transform* child : transform_->children_) child->GetObject().UpdateActivity(affected);
}

void SceneObject::CatchUp(const std::vector<Ref<Component>>& affected) {
    for (const Ref<Component> component : affected) {
        // A hook that ran earlier in this loop may have destroyed the component, which leaves its
        // handle empty.
        if (component) component->CatchUp();
    }
}

Scene& SceneObject::GetScene() const {
    Scene* scene = transform_->Root().scene_;
    if (!scene) throw Error("{} has been destroyed", name_);
    return *scene;
}

void SceneObject::MoveToScene(Scene& scene) {
    if (isDying_) return;
    transform_->SetParent(nullptr);
    // Leaving the parent can change activity and so run hooks, which may have destroyed the
    // object; linking it then would bring it back into a scene.
    if (isDying_ || transform_->scene_ == &scene) return;
    transform_->Link(nullptr, &scene);
    RefreshActivity();
}

void SceneObject::KeepAlive() {
    transform_->Root().GetObject().MoveToScene(Scenes::Current().Kept());
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (isDying_) throw Error("{} cannot get a component: it is being destroyed", Path());
    // The reference is to the component and not to its slot, so it holds even if a hook adds more
    // components and the vector grows.
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    // object_ must be set first, since GetObject throws without it.
    attached.CatchUp();
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    // An object has one Transform, and asking for another gives that one. CopyParts relies on this
    // to pair the two Transforms.
    if (&type == &TypeOf<Transform>()) return transform_;
    if (!type.IsA(TypeOf<Component>()) || !type.makeEntity)
        throw Error("{} is not a component that can be added", type.name);
    std::unique_ptr<Component> component(static_cast<Component*>(type.makeEntity()));
    const Ref<Component> handle = component.get();
    Attach(std::move(component));
    return handle;
}

Ref<SceneObject> SceneObject::Instantiate(Ref<Transform> parent) const {
    SceneObject& copy = CopyAsleep(parent);
    copy.RefreshActivity();
    return copy;
}

Ref<SceneObject> SceneObject::Instantiate(Vector3 position, Quaternion rotation, Ref<Transform> parent) const {
    SceneObject& copy = CopyAsleep(parent);
    // Placed after linking, as a world position depends on the parent, and before the refresh, so
    // that the first hooks see it.
    copy.transform_->SetPosition(position);
    copy.transform_->SetRotation(rotation);
    copy.RefreshActivity();
    return copy;
}

SceneObject& SceneObject::CopyAsleep(Ref<Transform> parent) const {
    if (!IsAlive()) throw Error("{} cannot be copied: it has been destroyed", name_);
    // Built apart from the parent, which may lie inside the original.
    auto* copy = new SceneObject(name_ + "(Clone)", nullptr, &Scenes::Current().Templates());
    try {
        // All twins are made before any field is copied, so a reference to a part that comes later
        // in the tree already has its twin.
        Cloner cloner;
        CopyParts(*copy, cloner);
        cloner.CopyFields();
    } catch (const std::exception&) {
        copy->Dismantle();
        throw;
    }
    copy->transform_->Link(parent.Get(), &Scenes::Current().Active());
    return *copy;
}

void SceneObject::CopyParts(SceneObject& twin, Cloner& cloner) const {
    twin.tag_ = tag_;
    twin.layer_ = layer_;
    twin.activeSelf_ = activeSelf_;
    // object_ is this same object without the const of this method.
    cloner.AddTwin(*object_, twin);
    for (const auto& component : components_) cloner.AddTwin(*component, *twin.AddComponent(component->GetType()));
    for (const Transform* child : transform_->children_) {
        child->GetObject().CopyParts(*new SceneObject(child->Name(), twin.transform_, nullptr), cloner);
    }
}

void SceneObject::Remove(SceneNode& node) {
    if (&node == transform_) throw Error("the Transform of {} goes only with its object", Path());
    if (&node == this) return Dismantle();
    RemoveComponent(static_cast<Component&>(node));
}

void SceneObject::RemoveComponent(Component& component) {
    if (component.finished_) return;
    component.Finish();
    if (isDying_) return;  // It goes with the rest.

    // Looked up only now, because hooks run by Finish may have changed the list.
    const auto owner = std::find_if(components_.begin(), components_.end(),
                                    [&](const auto& candidate) { return candidate.get() == &component; });
    component.Retire();
    World::Current().FreeLater(std::move(*owner));
    components_.erase(owner);
}

void SceneObject::Dismantle() {
    // A hook may destroy the object again while this runs; that call ends here.
    if (std::exchange(isDying_, true)) return;
    RefreshActivity();
    // The list cannot change under this loop: with isDying_ set, Attach throws and RemoveComponent
    // returns before it erases.
    for (const auto& component : components_) component->Finish();

    // The front is read anew each round, since hooks may change the children. Dismantle unlinks
    // the child, which shortens the list.
    while (!transform_->children_.empty()) {
        Transform& child = *transform_->children_.front();
        // A child whose own hooks set this off is half-way through already.
        if (child.GetObject().isDying_) {
            // Its Dismantle would return at once and leave it linked, so the loop would not end.
            child.Unlink();
        } else {
            child.GetObject().Dismantle();
        }
    }

    transform_->Unlink();
    // Retired only after the children are gone, so that their hooks could still reach this object
    // and its components.
    for (const auto& component : components_) component->Retire();
    Retire();
    World::Current().FreeLater(std::unique_ptr<Entity>(this));
}

REFLECT(SceneObject, SceneNode) {
    // Instantiate goes through a lambda that picks the overload without a placement, so a copy
    // made from Lua keeps its local placement.
    type.constructor([](std::string name) { return SceneObject::Create(std::move(name)); })
        .property("tag", &SceneObject::Tag, &SceneObject::SetTag, Lua)
        .property("layer", &SceneObject::Layer, &SceneObject::SetLayer, Lua)
        .property("activeSelf", &SceneObject::IsActiveSelf, Lua)
        .property("activeInHierarchy", &SceneObject::IsActiveInHierarchy, Lua)
        .method("SetActive", &SceneObject::SetActive, Content | Lua)
        .method("KeepAlive", &SceneObject::KeepAlive, Lua)
        .extension(
            "AddComponent", [](SceneObject& self, const Type& added) { return self.AddComponent(added); }, Lua)
        .method("Find", &SceneObject::Find, Lua)
        .method("FindWithTag", &SceneObject::FindWithTag, Lua)
        .method("FindAllWithTag", &SceneObject::FindAllWithTag, Lua)
        .method(
            "Instantiate", [](SceneObject& original, Ref<Transform> parent) { return original.Instantiate(parent); },
            Lua)
        .defaults(Value())
        .method("Destroy", &Destroy, Lua)
        .defaults(0)
        .method("DestroyImmediate", &DestroyImmediate, Lua);
}

}  // namespace helvon
