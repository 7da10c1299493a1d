/*
 * Registers GameLogicMgr for reflection as a Component, without listing any fields.
 */
#include "games/jovara/board/GameLogicMgr.h"

#include "engine/reflect/Reflect.h"

namespace helvon::jovara {

REFLECT(GameLogicMgr, Component) {}

}  // namespace helvon::jovara
