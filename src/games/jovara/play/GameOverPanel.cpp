/*
 * Registers the game-over banner with the engine's reflection, with no fields added.
 */
#include "games/jovara/play/GameOverPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::jovara {

REFLECT(GameOverPanel, Component) {}

}  // namespace helvon::jovara
