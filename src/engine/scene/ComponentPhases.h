#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace helvon {

// Calls the per-frame hooks of the created components, in the order of their creation.
class ComponentPhases : public Service {
public:
    enum Hook { FixedUpdate, Update, LateUpdate, Gui, HookCount };

    void Add(Component& component);
    void ExpectStart() { anyAwaitsStart_ = true; }

    void StartWaiting();
    void Run(Hook hook);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    void NotifyAll(const std::function<void(Component&)>& notify);

    std::vector<Ref<Component>> created_;
    std::vector<Ref<Component>> unstarted_;
    bool anyAwaitsStart_ = false;
    std::array<std::vector<Ref<Component>>, HookCount> byHook_;
    size_t sweepAt_ = 0;
};

}  // namespace helvon
