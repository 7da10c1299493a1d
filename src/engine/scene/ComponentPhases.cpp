/*
 * Keeps lists of Refs to created components and walks them for OnStart, the per-frame hooks and
 * the application's notices. Add puts a component on all lists; StartWaiting must have started it
 * before Run calls its hooks. Lists may grow during a walk and are cleared of dead or finished
 * entries only outside it.
 */
#include "engine/scene/ComponentPhases.h"

#include "engine/core/Guard.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

void ComponentPhases::Add(Component& component) {
    // Sweeping only once the list has about doubled keeps adding cheap: with 100 left after a
    // sweep, the next comes at 264.
    if (created_.size() >= sweepAt_) {
        std::erase(created_, nullptr);
        sweepAt_ = 2 * created_.size() + 64;
    }
    created_.emplace_back(component);
    unstarted_.emplace_back(component);
    for (auto& components : byHook_) components.emplace_back(component);
}

void ComponentPhases::StartWaiting() {
    // The flag is cleared before the pass, so a component enabled by some OnStart brings about
    // another pass, even if its place was already behind.
    while (std::exchange(anyAwaitsStart_, false)) {
        // By index, because OnStart may create more.
        for (size_t i = 0; i < unstarted_.size(); ++i) {
            Component* component = unstarted_[i].Get();
            // `started_` is set only for a running component; a disabled one stays on the list
            // until it is enabled.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            component->RunHook(&Component::OnStart);
        }
        std::erase_if(unstarted_, [](Ref<Component> component) { return !component || component->started_; });
    }
}

void ComponentPhases::Run(Hook hook) {
    constexpr std::array kHooks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate,
                                &Component::OnGUI};
    std::vector<Ref<Component>>& components = byHook_[hook];
    // By index, because a hook may add components and so move the vector's storage.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->running_ && component->started_) component->RunHook(kHooks[hook]);
    }
    std::erase_if(components,
                  [hook](Ref<Component> component) { return !component || (component->unusedPhases_ & 1U << hook); });
}

void ComponentPhases::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void ComponentPhases::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void ComponentPhases::NotifyAll(const std::function<void(Component&)>& notify) {
    // A copy, so that components created by a notice neither disturb the loop nor receive this
    // notice.
    for (const Ref<Component> handle : std::vector(created_)) {
        Component* component = handle.Get();
        if (!component || !component->GetObject().IsActiveInHierarchy()) continue;
        Guard([&] { notify(*component); }, [&] { return component->Path(); });
    }
}

}  // namespace helvon
