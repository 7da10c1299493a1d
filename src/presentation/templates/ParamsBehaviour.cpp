/*
 * Registers the three lists for content only; the getters and setters are not registered here.
 */
#include "presentation/templates/ParamsBehaviour.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(ParamsBehaviour, Component) {
    type.field("iniParams", &ParamsBehaviour::iniParams, Content)
        .field("floatParams", &ParamsBehaviour::floatParams, Content)
        .field("strParams", &ParamsBehaviour::strParams, Content);
}

}  // namespace helvon
