#pragma once

// The built-in shop: gold for diamonds, then every pet card and every equipment kind for its price.

#include <string>
#include <vector>

#include "games/audit/record/PlayerStore.h"

namespace helvon::DrovicGame {

struct ShopConf {
    std::string title;
    ResourceTypeEnum getType = ResourceTypeEnum::Currency;
    int getId = 0;
    int getCount = 0;
    int cost = 0;
    ResourceTypeEnum costType = ResourceTypeEnum::Currency;
    int costId = 0;
};

class ShopRules {
public:
    static constexpr int kMostPets = 12;

    explicit ShopRules(PlayerStore& store);

    const std::vector<ShopConf>& Rows() const { return shopConfs; }
    // Pays and grants in one change. False when refused: a full pet list, or too little money.
    bool Buy(int row);

private:
    PlayerStore& store_;
    std::vector<ShopConf> shopConfs;
};

}  // namespace helvon::DrovicGame
