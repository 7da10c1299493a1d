#include "presentation/effects/ScaleParticles.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/particles/ParticleSystem.h"

namespace helvon {

void ScaleParticles::OnEnable() {
    for (const Ref<ParticleSystem> system : GetObject().GetComponentsInChildren<ParticleSystem>())
        system->startSizeMultiplier = size;
}

REFLECT(ScaleParticles, Component) {
    type.field("size", &ScaleParticles::size, Content | Lua);
}

}  // namespace helvon
