#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Ref.h"
#include "engine/reflect/Reflected.h"

namespace helvon {

class Component;
class SceneObject;
class Transform;
class Value;

enum class Include { ActiveOnly, Inactive };

// What a scene object and its components have in common: all of these speak of the object.
class SceneNode : public Entity {
public:
    SceneObject& GetObject() const;
    Transform& GetTransform() const;
    const std::string& Name() const;
    // The names from the top of the scene down, joined by "/".
    std::string Path() const;

    // The object at that path below this one, active or not; empty when there is none.
    Ref<SceneObject> FindChild(std::string_view path) const;
    // The same, but a missing object or component throws an Error that names it.
    SceneObject& Child(std::string_view path) const;
    template <class T>
    T& Child(std::string_view path) const;

    // Each gives an empty handle when there is no such component. A search below starts at the object itself, which
    // counts even when it is inactive; a search above looks at inactive objects too.
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(Search(&Is<T>, Scope::Own, Include::Inactive, nullptr));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
        return static_cast<T*>(Search(&Is<T>, Scope::Below, include, nullptr));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(Search(&Is<T>, Scope::Above, Include::Inactive, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return SearchAll<T>(Scope::Own, Include::Inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        return SearchAll<T>(Scope::Below, include);
    }
    // Throws an Error that names the object and the class.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>().Get();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    Ref<Component> GetComponent(const Type& type) const;

    // Calls the Content method of that name on every component of the object that has one, with the argument if it
    // takes one. Says whether there was any. Nothing on an inactive object hears a message.
    bool SendMessage(std::string_view method) const;
    bool SendMessage(std::string_view method, const Value& argument) const;

protected:
    SceneObject* object_ = nullptr;

private:
    REFLECTED(SceneNode);
    friend class SceneObject;

    enum class Scope { Own, Below, Above };
    using Test = bool (*)(const SceneNode&, const Type*);
    using Found = std::vector<SceneNode*>;

    template <class T>
    static bool Is(const SceneNode& node, const Type*) {
        return dynamic_cast<const T*>(&node) != nullptr;
    }

    template <class T>
    std::vector<Ref<T>> SearchAll(Scope scope, Include include) const {
        Found found;
        Search(&Is<T>, scope, include, &found);
        std::vector<Ref<T>> handles;
        for (SceneNode* node : found) handles.emplace_back(static_cast<T*>(node));
        return handles;
    }

    // Gives the first match, or with `all` collects every match.
    SceneNode* Search(Test test, Scope scope, Include include, Found* all, const Type* type = nullptr) const;
    Ref<Component> SearchByType(const Type& type, Scope scope, bool includeInactive) const;
    std::vector<Ref<Component>> SearchAllByType(const Type& type, Scope scope, bool includeInactive) const;
    const SceneNode& ChildNode(std::string_view path) const;
    bool Deliver(std::string_view method, std::span<const Value> arguments) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
};

template <class T>
T& SceneNode::Child(std::string_view path) const {
    return ChildNode(path).RequireComponent<T>();
}

// Takes effect at the end of the frame, or of the frame in which `delay` seconds of game time have passed. An object
// takes its components and children with it. Neither minds an empty handle.
void Destroy(Ref<SceneNode> node, float delay = 0);
// Takes effect now. The memory stays until the end of the frame, so a callback may destroy its own object.
void DestroyImmediate(Ref<SceneNode> node);

}  // namespace helvon
