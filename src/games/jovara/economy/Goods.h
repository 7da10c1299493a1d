#pragma once

// The rows of goods that the scene sets on the game's root.

#include <string>
#include <vector>

#include "games/jovara/economy/ResourceTypeEnum.h"

namespace helvon::jovara {

// A product sold for money. Recharge ids 1 to 3 are the month cards, 4 and up diamond packs.
struct JovaraRechargeConf {
    std::string IOSOrderId;
    int OrderNo = 0;
    int RMB = 0;
    std::string OrderName;
    std::string OrderDesc;
    std::string Unit;
    float Dollar = 0;
    int Diamond = 0;
    int Gold = 0;
    int iconIndex = 0;
};

// A row of the diamond shop: one unit gives `getCount` of `getType` for `cost` diamonds.
struct JovaraPropConf {
    std::string name;
    ResourceTypeEnum getType = ResourceTypeEnum::Hammer;
    int getCount = 1;
    int cost = 0;
};

struct JovaraProp {
    std::string name;
    ResourceTypeEnum resType = ResourceTypeEnum::Diamond;
    int count = 0;
};

// A recharge bag, which opens when the diamonds bought with money reach `needRechargeDiamonds`.
struct JovaraActivityConf {
    int needRechargeDiamonds = 0;
    std::vector<JovaraProp> props;
    float needDollars = 0;
    int OrderNo = 0;
};

// A month card; its `OrderNo` must be its own card number, so that buying it extends the same card.
struct JovaraMonthlyCardConf {
    std::string name;
    std::vector<JovaraProp> props;
    int value = 0;
    int OrderNo = 0;
};

struct RewardData {
    ResourceTypeEnum resType = ResourceTypeEnum::Diamond;
    int Num = 0;
};

// The entries of one grant, as the reward pop-up shows them.
struct Rewards {
    std::vector<ResourceTypeEnum> types;
    std::vector<int> counts;

    static Rewards Of(const std::vector<JovaraProp>& props);
};

}  // namespace helvon::jovara
