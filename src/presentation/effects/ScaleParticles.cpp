/*
 * Passes its object and the current size to CSLuaTool on each enable, so a changed size counts
 * from the next enable.
 */
#include "presentation/effects/ScaleParticles.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "shell/lua/CSLuaTool.h"

namespace helvon {

void ScaleParticles::OnEnable() {
    CSLuaTool::ScaleParticles(&GetObject(), size);
}

REFLECT(ScaleParticles, Component) {
    type.field("size", &ScaleParticles::size, Content | Lua);
}

}  // namespace helvon
