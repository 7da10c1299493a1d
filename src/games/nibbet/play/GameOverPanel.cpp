/*
 * Registers the game-over banner for reflection and adds no fields.
 */
#include "games/nibbet/play/GameOverPanel.h"

#include "engine/reflect/Reflect.h"

namespace helvon::nibbet {

REFLECT(GameOverPanel, Component) {}

}  // namespace helvon::nibbet
