/*
 * Registers the balance lists and the milestone level as content fields, without the Lua flag. The
 * registered names are strings of their own, so renaming a member does not change the name it is
 * registered under.
 */
#include "games/audit/config/AuditTables.h"

#include "engine/reflect/Reflect.h"

namespace helvon::DrovicGame {

REFLECT(AuditTables) {
    type.field("enemyConfList", &AuditTables::enemyConfList, Content)
        .field("petConfList", &AuditTables::petConfList, Content)
        .field("workConfList", &AuditTables::workConfList, Content)
        .field("rechargeConfList", &AuditTables::rechargeConfList, Content)
        .field("EquipConfList", &AuditTables::EquipConfList, Content)
        .field("FightTowerConfigList", &AuditTables::FightTowerConfigList, Content)
        .field("milestoneLevel", &AuditTables::milestoneLevel, Content)
        .field("ResRewardList", &AuditTables::ResRewardList, Content);
}

}  // namespace helvon::DrovicGame
