/*
 * Registers the game's toast with the engine's reflection, with no fields added.
 */
#include "games/jovara/panels/TopTip.h"

#include "engine/reflect/Reflect.h"

namespace helvon::jovara {

REFLECT(TopTip, Toast) {}

}  // namespace helvon::jovara
