/*
 * Gives the KeFontColor beside it one of two styles, by whether the toggle is on. SetTextFont
 * reads the toggle when it is called, so the call must come after the toggle has changed.
 */
#include "uitoolkit/text/ZuToggleText.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Toggle.h"
#include "uitoolkit/text/KeFontColor.h"

namespace helvon {

void ZuToggleText::SetTextFont() const {
    RequireComponent<KeFontColor>().SetType(mToggle->IsOn() ? isOnTrue : isOnFlase);
}

REFLECT(ZuToggleText, Component) {
    type.field("mToggle", &ZuToggleText::mToggle, Content | Lua)
        .field("isOnTrue", &ZuToggleText::isOnTrue, Content | Lua)
        .field("isOnFlase", &ZuToggleText::isOnFlase, Content | Lua)
        .method("SetTextFont", &ZuToggleText::SetTextFont, Content | Lua);
}

}  // namespace helvon
