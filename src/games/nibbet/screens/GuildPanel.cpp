/*
 * Registers the two buttons of the rules page, both of which close it.
 */
#include "games/nibbet/screens/GuildPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"

namespace helvon::nibbet {

REFLECT(GuildPanel, NibbetPanel) {
    type.field("_closeBtn", &GuildPanel::_closeBtn, Content).field("_confirmBtn", &GuildPanel::_confirmBtn, Content);
}

}  // namespace helvon::nibbet
