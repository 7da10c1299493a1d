#pragma once

#include <vector>

#include "engine/reflect/Ref.h"
#include "engine/scene/World.h"

namespace helvon {

class ParticleSystem;

// Moves the enabled particle systems on, in the order in which they were enabled.
class ParticleRunner : public Service {
public:
    static ParticleRunner& Current() { return World::Current().Get<ParticleRunner>(); }

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void OnPhase(Phase phase) override;

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace helvon
