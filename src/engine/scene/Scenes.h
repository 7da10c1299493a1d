#pragma once

// The world's scenes. A change is asked for at any time and happens at the start of the next frame, in the order of
// asking. One that fails is logged and leaves the running scenes as they were.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Operation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace helvon {

enum class LoadMode { Replace, Add };

class Scenes : public Service {
public:
    // Fills a sleeping scene with the objects of the scene of its name, or throws.
    using Source = std::function<void(Scene&)>;

    static Scenes& Current() { return World::Current().Get<Scenes>(); }

    Scenes();

    void SetSource(Source source) { source_ = std::move(source); }

    std::shared_ptr<Operation> Load(std::string name, LoadMode mode = LoadMode::Replace);
    std::shared_ptr<Operation> Unload(std::string name);

    // Where new objects go: the scene that last replaced the others, unless another has been chosen.
    Scene& Active() const { return *active_; }
    void SetActive(Scene& scene);
    // The objects that outlive scene changes.
    Scene& Kept() { return kept_; }
    Scene& Templates() { return templates_; }
    // Null when no scene of that name is loaded.
    Scene* Find(std::string_view name) const;
    // The loaded scenes, and last the kept objects.
    std::vector<Scene*> Running();

    // After the new scene's OnCreate and OnEnable, before its OnStart.
    Event<Scene&> loaded;

    void ApplyChanges();
    void DestroyEverything();

private:
    struct Change {
        std::function<void()> apply;
        std::shared_ptr<Operation> operation;
    };

    std::shared_ptr<Operation> Ask(std::function<void()> apply);
    void LoadNow(const std::string& name, LoadMode mode);
    void UnloadNow(Scene& scene);

    Source source_;
    Scene templates_{"(templates)"};
    Scene kept_{"(kept)"};
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::vector<Change> changes_;
};

}  // namespace helvon
