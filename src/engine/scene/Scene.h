#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Ref.h"

namespace helvon {

class SceneObject;
class Transform;

// A group of top objects that come and go together. Its objects sleep, like templates, until it is woken.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene() { Clear(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsRunning() const { return isRunning_; }
    std::vector<Ref<SceneObject>> Roots() const;

    void Wake();
    // Destroys the objects, and any that their hooks put here meanwhile.
    void Clear();

private:
    friend class SceneObject;
    friend class Transform;

    std::string name_;
    bool isRunning_ = false;
    std::vector<Transform*> roots_;
};

}  // namespace helvon
