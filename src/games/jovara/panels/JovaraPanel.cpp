/*
 * Registers the base of this game's screens for reflection under GamePanel.
 */
#include "games/jovara/panels/JovaraPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::jovara {

REFLECT(JovaraPanel, GamePanel) {}

}  // namespace helvon::jovara
