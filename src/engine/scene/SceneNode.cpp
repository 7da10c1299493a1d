/*
 * Answers for an object and its components alike, since both reach the object through object_.
 * Component lookups, by template argument or by Type, end in one recursive search that varies in
 * its test, its direction and whether it collects. Child paths are handed to the path search of
 * SceneObject. Messages go to a snapshot of the object's components, and destruction is passed to
 * the world for later or to the owning object for now.
 */
#include "engine/scene/SceneNode.h"

#include "engine/core/Guard.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

bool IsOfType(const SceneNode& node, const Type* type) {
    return node.GetType().IsA(*type);
}

Include Including(bool inactive) {
    return inactive ? Include::Inactive : Include::ActiveOnly;
}

}  // namespace

SceneObject& SceneNode::GetObject() const {
    if (!object_) throw Error("a component cannot reach its object before it is attached");
    return *object_;
}

Transform& SceneNode::GetTransform() const {
    return *GetObject().transform_;
}

const std::string& SceneNode::Name() const {
    return GetObject().name_;
}

std::string SceneNode::Path() const {
    const Ref<Transform> parent = GetTransform().Parent();
    // The recursion ends at the top object: Play under Menu under Root gives Root/Menu/Play.
    return parent ? parent->Path() + "/" + Name() : Name();
}

Ref<SceneObject> SceneNode::FindChild(std::string_view path) const {
    // An empty path means the object itself, so Child with an empty path and a class asks this
    // very object for the component.
    return path.empty() ? &GetObject() : SceneObject::FindAmong(GetTransform().children_, path, Include::Inactive);
}

SceneObject& SceneNode::Child(std::string_view path) const {
    const Ref<SceneObject> child = FindChild(path);
    if (!child) throw Error("{} has no child {}", Path(), path);
    return *child;
}

// Lets the Child template in the header call RequireComponent, as SceneObject is only declared
// there and its base is not known.
const SceneNode& SceneNode::ChildNode(std::string_view path) const {
    return Child(path);
}

void SceneNode::ThrowMissing(const std::type_info& type) const {
    throw Error("{} has no {}", Path(), ClassName(type));
}

SceneNode* SceneNode::Search(Test test, Scope scope, Include include, Found* all, const Type* type) const {
    for (const auto& component : GetObject().components_) {
        // When an object is dismantled its retired components still sit in the list, so they are
        // passed over.
        if (!component->IsAlive() || !test(*component, type)) continue;
        if (!all) return component.get();
        // Collecting never returns a match, which keeps the walk below from stopping at the first
        // child that has one.
        all->push_back(component.get());
    }
    if (scope == Scope::Above) {
        const Transform* parent = GetTransform().parent_;
        return parent ? parent->Search(test, scope, include, all, type) : nullptr;
    }
    if (scope == Scope::Below) {
        for (const Transform* child : GetTransform().children_) {
            // Asks for the child's own flag and not for its activity in the hierarchy, which is
            // false throughout a template, so searches work there too. The starting object is not
            // asked, and the other scopes ignore include.
            if (include == Include::ActiveOnly && !child->GetObject().IsActiveSelf()) continue;
            if (SceneNode* found = child->Search(test, scope, include, all, type)) return found;
        }
    }
    return nullptr;
}

Ref<Component> SceneNode::GetComponent(const Type& type) const {
    return SearchByType(type, Scope::Own, true);
}

Ref<Component> SceneNode::SearchByType(const Type& type, Scope scope, bool includeInactive) const {
    return static_cast<Component*>(Search(&IsOfType, scope, Including(includeInactive), nullptr, &type));
}

std::vector<Ref<Component>> SceneNode::SearchAllByType(const Type& type, Scope scope, bool includeInactive) const {
    std::vector<Ref<Component>> components = SearchAll<Component>(scope, Including(includeInactive));
    // All components are gathered first and sifted here, as the test that SearchAll passes on
    // knows no Type.
    std::erase_if(components, [&](Ref<Component> component) { return !IsOfType(*component, &type); });
    return components;
}

bool SceneNode::SendMessage(std::string_view method) const {
    return Deliver(method, {});
}

bool SceneNode::SendMessage(std::string_view method, const Value& argument) const {
    return Deliver(method, {&argument, 1});
}

bool SceneNode::Deliver(std::string_view method, std::span<const Value> arguments) const {
    if (!GetObject().IsActiveInHierarchy()) return false;
    bool heard = false;
    // The handles are copied before the first call, so a method may add or destroy components: a
    // destroyed one is skipped, and a new one does not hear this message.
    for (const Ref<Component> component : GetComponents<Component>()) {
        if (component && component->Receive(method, arguments)) heard = true;
    }
    return heard;
}

void Destroy(Ref<SceneNode> node, float delay) {
    if (node) World::Current().DestroyLater(node, delay);
}

void DestroyImmediate(Ref<SceneNode> node) {
    // Remove sorts out whether the node is the object, its Transform or another component. For a
    // component not yet attached, GetObject throws.
    if (node) node->GetObject().Remove(*node);
}

REFLECT(SceneNode, Entity) {
    using Scope = SceneNode::Scope;
    type.property(
            "name", &SceneNode::Name,
            [](SceneNode& node, std::string name) { node.GetObject().SetName(std::move(name)); }, Lua)
        .property("path", &SceneNode::Path, Lua)
        .property("gameObject", &SceneNode::GetObject, Lua)
        .property("transform", &SceneNode::GetTransform, Lua)
        .method("FindChild", &SceneNode::FindChild, Lua)
        .extension(
            "GetComponent", [](SceneNode& node, const Type& wanted) { return node.GetComponent(wanted); }, Lua)
        .extension(
            "GetComponents",
            [](SceneNode& node, const Type& wanted) { return node.SearchAllByType(wanted, Scope::Own, true); }, Lua)
        .extension(
            "GetComponentInParent",
            [](SceneNode& node, const Type& wanted) { return node.SearchByType(wanted, Scope::Above, true); }, Lua)
        .extension(
            "GetComponentInChildren",
            [](SceneNode& node, const Type& wanted, bool includeInactive) {
                return node.SearchByType(wanted, Scope::Below, includeInactive);
            },
            Lua)
        .defaults(false)
        .extension(
            "GetComponentsInChildren",
            [](SceneNode& node, const Type& wanted, bool includeInactive) {
                return node.SearchAllByType(wanted, Scope::Below, includeInactive);
            },
            Lua)
        .defaults(false)
        .method("SendMessage", Overload<std::string_view>(&SceneNode::SendMessage), Lua)
        .method("SendMessage", Overload<std::string_view, const Value&>(&SceneNode::SendMessage), Lua);
}

}  // namespace helvon
