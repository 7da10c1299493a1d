/*
 * Load and Unload only queue a closure with its Operation. ApplyChanges later runs the queue, and
 * LoadNow and UnloadNow then alter scenes_ and active_. So a hook can ask for a change while the
 * scenes are being walked. The constructor adds an unnamed scene and the last scene cannot be
 * unloaded, so active_ has something to point to.
 */
#include "engine/scene/Scenes.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

Scenes::Scenes() {
    kept_.Wake();
    active_ = scenes_.emplace_back(std::make_unique<Scene>("")).get();
    active_->Wake();
}

std::shared_ptr<Operation> Scenes::Load(std::string name, LoadMode mode) {
    return Ask([this, name = std::move(name), mode] { LoadNow(name, mode); });
}

std::shared_ptr<Operation> Scenes::Unload(std::string name) {
    return Ask([this, name = std::move(name)] {
        // Checked when the change is applied, not when it is asked for, so an additive Load queued
        // just before can still supply the scene.
        Scene* scene = Find(name);
        if (!scene) throw Error("the scene {} cannot be unloaded: it is not loaded", name);
        if (scenes_.size() == 1) throw Error("the scene {} cannot be unloaded: it is the only one", name);
        UnloadNow(*scene);
    });
}

std::shared_ptr<Operation> Scenes::Ask(std::function<void()> apply) {
    return changes_.emplace_back(Change{std::move(apply), std::make_shared<Operation>()}).operation;
}

void Scenes::SetActive(Scene& scene) {
    if (!scene.IsRunning() || &scene == &kept_) throw Error("{} cannot be the active scene", scene.Name());
    active_ = &scene;
}

Scene* Scenes::Find(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> Scenes::Running() {
    std::vector<Scene*> running;
    for (const auto& scene : scenes_) running.push_back(scene.get());
    running.push_back(&kept_);
    return running;
}

void Scenes::ApplyChanges() {
    // Taking the queue out first lets a change ask for others: they land in the emptied changes_
    // and wait for the next call.
    for (const Change& change : std::exchange(changes_, {})) {
        try {
            change.apply();
            change.operation->Finish();
        } catch (const std::exception& error) {
            Log::Error(error.what());
            change.operation->Finish(error.what());
        }
    }
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    if (!source_) throw Error("there is no scene {}", name);
    auto built = std::make_unique<Scene>(name);
    // Filling comes before any running scene is touched, so a throw here drops only the new scene.
    source_(*built);

    if (mode == LoadMode::Replace) {
        for (const auto& scene : scenes_) scene->Clear();
        active_ = built.get();
        std::exchange(scenes_, {}).clear();
    }
    Scene& scene = *scenes_.emplace_back(std::move(built));
    scene.Wake();
    loaded.Raise(scene);
}

void Scenes::UnloadNow(Scene& scene) {
    // Needs a second scene. With A and B loaded, unloading an active A picks index 1, which is B,
    // and unloading an active B picks index 0, which is A.
    if (active_ == &scene) active_ = scenes_[scenes_.front().get() == &scene ? 1 : 0].get();
    scene.Clear();
    std::erase_if(scenes_, [&](const auto& candidate) { return candidate.get() == &scene; });
}

void Scenes::DestroyEverything() {
    changes_.clear();
    // A hook may put an object into a scene that has been cleared already.
    for (bool anyLeft = true; anyLeft;) {
        std::vector<Scene*> all = Running();
        all.push_back(&templates_);
        anyLeft = false;
        for (Scene* scene : all) {
            // Looked at before clearing, so the loop ends only after a pass that found every scene
            // empty.
            anyLeft = anyLeft || !scene->Roots().empty();
            scene->Clear();
        }
    }
}

REFLECT(LoadMode) {
    type.exported().values({"Replace", "Add"});
}

REFLECT(Scenes) {
    type.method(
            "Load", [](std::string name, LoadMode mode) { return Scenes::Current().Load(std::move(name), mode); }, Lua)
        .defaults(LoadMode::Replace)
        .method(
            "Unload", [](std::string name) { return Scenes::Current().Unload(std::move(name)); }, Lua)
        .method("ActiveName", [] { return Scenes::Current().Active().Name(); }, Lua);
}

}  // namespace helvon
