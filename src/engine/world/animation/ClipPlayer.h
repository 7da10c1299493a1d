#pragma once

#include <vector>

#include "engine/reflect/Ref.h"
#include "engine/scene/World.h"

namespace helvon {

class Animation;

// Moves the enabled animations on, in the order in which they were enabled.
class ClipPlayer : public Service {
public:
    static ClipPlayer& Current() { return World::Current().Get<ClipPlayer>(); }

    void Add(Animation& animation);
    void Remove(Animation& animation);

    void OnPhase(Phase phase) override;

private:
    std::vector<Ref<Animation>> playing_;
};

}  // namespace helvon
