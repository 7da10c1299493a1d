#include "games/audit/scene/SingleGameFightManager.h"

#include "engine/reflect/Reflect.h"

namespace helvon::DrovicGame {

REFLECT(SingleGameFightManager, Component) {
    type.field("tables", &SingleGameFightManager::tables, Content);
}

}  // namespace helvon::DrovicGame
