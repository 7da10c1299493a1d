/*
 * Registers the figure's `clickType` with reflection; the names are listed in the order of the
 * enum's values.
 */
#include "games/audit/stage/MainSceneRole.h"

#include "engine/reflect/Reflect.h"

namespace helvon::DrovicGame {

REFLECT(RoleClickType) {
    type.values({"FightTotwer", "Mail", "Equip", "Shop", "Activity", "Backpack", "Log", "Recharge", "Lineup", "Task"});
}

REFLECT(MainSceneRole, Component) {
    type.field("clickType", &MainSceneRole::clickType, Content);
}

}  // namespace helvon::DrovicGame
