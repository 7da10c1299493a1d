/*
 * Gives resource types their names, turns a list of props into the two lists of a reward, and
 * registers the goods rows for reflection. One table of names serves both NameOf and the
 * registered enum, so the log and the reflected data use the same spelling.
 */
#include "games/jovara/economy/Goods.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"

namespace helvon::jovara {
namespace {

// The position is the enum number: "Hammer" stands at 2 because ResourceTypeEnum::Hammer is 2. A
// member added or moved in the enum needs the same change here, or every name after it is off by
// one.
constexpr std::array kResourceNames{"Diamond", "Revitalizer",   "Hammer",        "Life",         "ReduceOne",
                                    "AddTwo",  "MonthlyCard_1", "MonthlyCard_2", "MonthlyCard_3"};

}  // namespace

const char* NameOf(ResourceTypeEnum type) {
    return At(kResourceNames, static_cast<int64_t>(type));
}

// Entry i of `types` belongs to entry i of `counts`, so both are pushed together. The order of the
// props is kept, two props of one type stay two entries, and an empty list gives empty rewards.
Rewards Rewards::Of(const std::vector<JovaraProp>& props) {
    Rewards rewards;
    for (const JovaraProp& prop : props) {
        rewards.types.push_back(prop.resType);
        rewards.counts.push_back(prop.count);
    }
    return rewards;
}

REFLECT(ResourceTypeEnum) {
    // Registers exactly the names in the table, numbered from 0; an enum member without a name
    // there would stay unknown to reflection.
    for (size_t i = 0; i < kResourceNames.size(); ++i) type.value(kResourceNames[i], static_cast<ResourceTypeEnum>(i));
}

// The field names are strings of their own here and in the blocks below, so renaming a member does
// not rename its registered field.
REFLECT(JovaraRechargeConf) {
    type.field("IOSOrderId", &JovaraRechargeConf::IOSOrderId, Content)
        .field("OrderNo", &JovaraRechargeConf::OrderNo, Content)
        .field("RMB", &JovaraRechargeConf::RMB, Content)
        .field("OrderName", &JovaraRechargeConf::OrderName, Content)
        .field("OrderDesc", &JovaraRechargeConf::OrderDesc, Content)
        .field("Unit", &JovaraRechargeConf::Unit, Content)
        .field("Dollar", &JovaraRechargeConf::Dollar, Content)
        .field("Diamond", &JovaraRechargeConf::Diamond, Content)
        .field("Gold", &JovaraRechargeConf::Gold, Content)
        .field("iconIndex", &JovaraRechargeConf::iconIndex, Content);
}

REFLECT(JovaraPropConf) {
    type.field("name", &JovaraPropConf::name, Content)
        .field("getType", &JovaraPropConf::getType, Content)
        .field("getCount", &JovaraPropConf::getCount, Content)
        .field("cost", &JovaraPropConf::cost, Content);
}

REFLECT(JovaraProp) {
    type.field("name", &JovaraProp::name, Content)
        .field("resType", &JovaraProp::resType, Content)
        .field("count", &JovaraProp::count, Content);
}

REFLECT(JovaraActivityConf) {
    type.field("needRechargeDiamonds", &JovaraActivityConf::needRechargeDiamonds, Content)
        .field("props", &JovaraActivityConf::props, Content)
        .field("needDollars", &JovaraActivityConf::needDollars, Content)
        .field("OrderNo", &JovaraActivityConf::OrderNo, Content);
}

REFLECT(JovaraMonthlyCardConf) {
    type.field("name", &JovaraMonthlyCardConf::name, Content)
        .field("props", &JovaraMonthlyCardConf::props, Content)
        .field("value", &JovaraMonthlyCardConf::value, Content)
        .field("OrderNo", &JovaraMonthlyCardConf::OrderNo, Content);
}

// Unlike the rows above, these two fields are registered without the Content mark.
REFLECT(RewardData) {
    type.field("resType", &RewardData::resType).field("Num", &RewardData::Num);
}

}  // namespace helvon::jovara
