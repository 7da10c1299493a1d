/*
 * Registers the panel base with reflection, adding no fields.
 */
#include "games/nibbet/panels/NibbetPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::nibbet {

REFLECT(NibbetPanel, GamePanel) {}

}  // namespace helvon::nibbet
