#pragma once

// A named thing in a scene, with a Transform and any number of other components. The world owns it; everyone else
// holds a Ref. It is active in the hierarchy when it and all above it are active and it stands in a running scene.
// A template is an object that stands in none: it can be changed and copied, but none of its hooks run.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace helvon {

class Cloner;

class SceneObject final : public SceneNode {
public:
    // At the top of the active scene, or as the last child of `parent`, on its layer.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr);
    static Ref<SceneObject> Create(std::string name, Scene& scene);

    // These see active objects only. A path may begin at any object, or with "/" at the top of a scene.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    // Every object at the top of a running scene, active or not.
    static std::vector<Ref<SceneObject>> Roots();

    template <class T>
    static std::vector<Ref<T>> FindAllOfType() {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject> root : Roots()) {
            if (!root->IsActiveSelf()) continue;
            for (const Ref<T> component : root->GetComponentsInChildren<T>()) all.push_back(component);
        }
        return all;
    }
    template <class T>
    static Ref<T> FindOfType() {
        const std::vector<Ref<T>> all = FindAllOfType<T>();
        return all.empty() ? nullptr : all.front();
    }

    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Scene& GetScene() const;
    // Takes the object from its parent, if it has one, and to the top of that scene.
    void MoveToScene(Scene& scene);
    // Lets the object outlive scene changes; for an object with a parent, the top object above it.
    void KeepAlive();

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        const Ref<T> handle = component.get();
        Attach(std::move(component));
        return handle;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    Ref<Component> AddComponent(const Type& type);

    // For walks that run no hook. The Transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // A deep copy, named with "(Clone)", whose inner references point at its own parts. It keeps the local placement
    // unless it is given one in the world. All its fields are set before its first hook runs.
    Ref<SceneObject> Instantiate(Ref<Transform> parent = nullptr) const;
    Ref<SceneObject> Instantiate(Vector3 position, Quaternion rotation, Ref<Transform> parent = nullptr) const;

private:
    friend class SceneNode;
    friend class Scene;
    friend class Transform;
    friend void DestroyImmediate(Ref<SceneNode> node);

    SceneObject(std::string name, Transform* parent, Scene* scene);

    static SceneObject* FindAmong(const std::vector<Transform*>& candidates, std::string_view path, Include include);

    void Attach(std::unique_ptr<Component> component);
    // Settles which objects are active before it runs any hook, so that the hooks see the finished state.
    void RefreshActivity();
    void UpdateActivity(std::vector<Ref<Component>>& affected);
    static void CatchUp(const std::vector<Ref<Component>>& affected);

    SceneObject& CopyAsleep(Ref<Transform> parent) const;
    void CopyParts(SceneObject& twin, Cloner& cloner) const;

    void Remove(SceneNode& node);
    void RemoveComponent(Component& component);
    void Dismantle();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isDying_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Copies the whole object of a component, and gives the component's twin.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Ref<Transform> parent = nullptr) {
    return original.GetObject().Instantiate(parent)->template GetComponent<T>();
}

}  // namespace helvon
