/*
 * Steps the registered particle systems by the frame's game time, once per particle phase.
 */
#include "engine/world/particles/ParticleRunner.h"

#include "engine/core/Guard.h"
#include "engine/scene/Time.h"
#include "engine/world/particles/ParticleSystem.h"

namespace helvon {

void ParticleRunner::Add(ParticleSystem& system) {
    systems_.emplace_back(&system);
}

void ParticleRunner::Remove(ParticleSystem& system) {
    std::erase_if(systems_, [&](const Ref<ParticleSystem>& other) { return !other || other.Get() == &system; });
}

void ParticleRunner::OnPhase(Phase phase) {
    if (phase != Phase::Particles || systems_.empty()) return;
    const float seconds = Time::DeltaTime();
    // Add or Remove running during the loop would break a walk over systems_ itself, so it goes
    // over a copy and skips refs that have gone null.
    const std::vector<Ref<ParticleSystem>> walk = systems_;
    for (const Ref<ParticleSystem>& system : walk) {
        if (system && system->IsActiveAndEnabled()) Guard([&] { system->Advance(seconds); });
    }
}

}  // namespace helvon
