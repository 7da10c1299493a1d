/*
 * Registers the object's size wishes for reflection under string names, each with the Content and
 * Lua flags, so a field added to the class has to be listed here as well to be reachable by name.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(LayoutElement, Component) {
    type.field("ignoreLayout", &LayoutElement::ignoreLayout, Content | Lua)
        .field("minWidth", &LayoutElement::minWidth, Content | Lua)
        .field("minHeight", &LayoutElement::minHeight, Content | Lua)
        .field("preferredWidth", &LayoutElement::preferredWidth, Content | Lua)
        .field("preferredHeight", &LayoutElement::preferredHeight, Content | Lua)
        .field("flexibleWidth", &LayoutElement::flexibleWidth, Content | Lua)
        .field("flexibleHeight", &LayoutElement::flexibleHeight, Content | Lua);
}

}  // namespace helvon
