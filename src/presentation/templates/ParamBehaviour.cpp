/*
 * Registers both parameter lists for content only; Lua is not given them.
 */
#include "presentation/templates/ParamBehaviour.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(ParamBehaviour, Component) {
    type.field("intParams", &ParamBehaviour::intParams, Content)
        .field("strParams", &ParamBehaviour::strParams, Content);
}

}  // namespace helvon
