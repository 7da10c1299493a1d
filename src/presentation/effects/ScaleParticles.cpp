#include "presentation/effects/ScaleParticles.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "shell/util/Util.h"

namespace helvon {

void ScaleParticles::OnEnable() {
    Util::ScaleParticles(&GetObject(), size);
}

REFLECT(ScaleParticles, Component) {
    type.field("size", &ScaleParticles::size, Content | Lua);
}

}  // namespace helvon
