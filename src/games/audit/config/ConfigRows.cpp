/*
 * Computes the level-dependent values of pet and work rows, resolves the names to show, and
 * registers the fields of each row type for content. The growth formulas share the bounded sum and
 * product helpers, and none of them compares the level with the row's maxLevel, so that is up to
 * the caller. The three ShownName methods go through one helper that tells a text id from a plain
 * name.
 */
#include "games/audit/config/ConfigRows.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "games/common/Amounts.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

// Linear growth: base 100 with step 20 taken 2 times gives 140.
int GrownBy(int base, int step, int times) {
    return BoundedSum(base, BoundedProduct(step, times));
}

// A name that parses as a number is taken for a text id and translated: "1024" looks up text 1024,
// while "Archer" is shown as it is. A row therefore cannot show a bare number as its name.
std::string Shown(const std::string& name) {
    const std::optional<int> id = ParseInt(name);
    return id ? Translate(*id) : name;
}

}  // namespace

std::string GamePetConf::ShownName() const {
    return Shown(name);
}

std::string GameWorkConf::ShownName() const {
    return Shown(name);
}

std::string SingleGameRechargeConf::ShownName() const {
    return Shown(OrderName);
}

// Level 1 has the plain base value, hence the level - 1. With hp 100 and hpAdd 20, level 3 has
// 140.
int GamePetConf::GetHpByLevel(int level) const {
    return GrownBy(hp, hpAdd, level - 1);
}

int GamePetConf::GetAttackByLevel(int level) const {
    return GrownBy(attack, attackAdd, level - 1);
}

// Proportional to the level, with no base part: cost 50 gives 150 at level 3 and 0 at level 0. The
// level is widened to 64 bits before the product.
int64_t GamePetConf::GetCostByLevel(int level) const {
    return BoundedProduct(int64_t{level}, cost);
}

// Comes to (level + 1) times levelUpCost, so level 0 already has a price: with 200 it is 200 at
// level 0 and 600 at level 2.
int64_t GameWorkConf::GetCostGoldByLevel(int level) const {
    return BoundedSum(int64_t{levelUpCost}, BoundedProduct(int64_t{level}, levelUpCost));
}

// The same shape as the cost: getGold 30 gives 150 at level 4.
int64_t GameWorkConf::GetRewardGoldByLevel(int level) const {
    return BoundedSum(int64_t{getGold}, BoundedProduct(int64_t{level}, getGold));
}

// AuditTables finds a pet row by its place in the list and does not consult roleId.
REFLECT(GamePetConf) {
    type.field("roleId", &GamePetConf::roleId, Content)
        .field("hp", &GamePetConf::hp, Content)
        .field("maxLevel", &GamePetConf::maxLevel, Content)
        .field("attack", &GamePetConf::attack, Content)
        .field("name", &GamePetConf::name, Content)
        .field("icon", &GamePetConf::icon, Content)
        .field("iconName", &GamePetConf::iconName, Content)
        .field("speed", &GamePetConf::speed, Content)
        .field("interval", &GamePetConf::interval, Content)
        .field("archer", &GamePetConf::archer, Content)
        .field("distance", &GamePetConf::distance, Content)
        .field("cost", &GamePetConf::cost, Content)
        .field("costType", &GamePetConf::costType, Content)
        .field("hpAdd", &GamePetConf::hpAdd, Content)
        .field("attackAdd", &GamePetConf::attackAdd, Content);
}

REFLECT(GameWorkConf) {
    type.field("levelUpCost", &GameWorkConf::levelUpCost, Content)
        .field("openCost", &GameWorkConf::openCost, Content)
        .field("maxLevel", &GameWorkConf::maxLevel, Content)
        .field("name", &GameWorkConf::name, Content)
        .field("addTime", &GameWorkConf::addTime, Content)
        .field("getGold", &GameWorkConf::getGold, Content);
}

REFLECT(SingleGameEnemyConf) {
    type.field("roleId", &SingleGameEnemyConf::roleId, Content)
        .field("hp", &SingleGameEnemyConf::hp, Content)
        .field("awardGold", &SingleGameEnemyConf::awardGold, Content)
        .field("awardExp", &SingleGameEnemyConf::awardExp, Content)
        .field("awardDiamonds", &SingleGameEnemyConf::awardDiamonds, Content)
        .field("petList", &SingleGameEnemyConf::petList, Content);
}

// GetEquip reads place zbId - 1 without comparing this zbId, so the rows must stand in the order
// of their ids, from 1 and without gaps, for the two to agree.
REFLECT(SingleGameEquipConf) {
    type.field("zbId", &SingleGameEquipConf::zbId, Content)
        .field("nameID", &SingleGameEquipConf::nameID, Content)
        .field("attackAdd", &SingleGameEquipConf::attackAdd, Content)
        .field("diffAdd", &SingleGameEquipConf::diffAdd, Content)
        .field("icon", &SingleGameEquipConf::icon, Content)
        .field("iconName", &SingleGameEquipConf::iconName, Content)
        .field("costType", &SingleGameEquipConf::costType, Content)
        .field("cost", &SingleGameEquipConf::cost, Content)
        .field("zblv", &SingleGameEquipConf::zblv, Content)
        .field("zbdisID", &SingleGameEquipConf::zbdisID, Content)
        .field("lvUpCost", &SingleGameEquipConf::lvUpCost, Content);
}

// A row is looked up by chapter × 10 + round, not by ID or ChapterID: chapter 2, round 3 is the
// row at index 23.
REFLECT(SingleGameFightTowerConf) {
    type.field("ID", &SingleGameFightTowerConf::ID, Content)
        .field("ChapterID", &SingleGameFightTowerConf::ChapterID, Content)
        .field("ChapterName", &SingleGameFightTowerConf::ChapterName, Content)
        .field("UnLockLevel", &SingleGameFightTowerConf::UnLockLevel, Content)
        .field("EnemyID", &SingleGameFightTowerConf::EnemyID, Content);
}

// The lookup goes by row number, from 1, and not by OrderNo. Moving a row changes which number
// reaches it.
REFLECT(SingleGameRechargeConf) {
    type.field("IOSOrderId", &SingleGameRechargeConf::IOSOrderId, Content)
        .field("OrderNo", &SingleGameRechargeConf::OrderNo, Content)
        .field("OrderState", &SingleGameRechargeConf::OrderState, Content)
        .field("RMB", &SingleGameRechargeConf::RMB, Content)
        .field("OrderName", &SingleGameRechargeConf::OrderName, Content)
        .field("OrderDesc", &SingleGameRechargeConf::OrderDesc, Content)
        .field("Unit", &SingleGameRechargeConf::Unit, Content)
        .field("Dollar", &SingleGameRechargeConf::Dollar, Content)
        .field("Diamond", &SingleGameRechargeConf::Diamond, Content)
        .field("Gold", &SingleGameRechargeConf::Gold, Content)
        .field("iconName", &SingleGameRechargeConf::iconName, Content);
}

}  // namespace helvon::DrovicGame
