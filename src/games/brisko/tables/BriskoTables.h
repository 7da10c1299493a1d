#pragma once

// Every table that the puzzle reads, read once when the game starts. A table that is missing, or lacks a row that
// the game needs, stops the game with a TableError that names it.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/cards/WelfareManager.h"
#include "games/brisko/rewards/BandRewards.h"
#include "games/brisko/tables/CreateRateTable.h"
#include "games/brisko/tables/ScoreTable.h"

namespace helvon::brisko {

// How a shop row is sold: for money through the store, or for diamonds.
enum class ConfigureRechargeOrPropertyType { Recharge, Property };

// An item as the shop sells it: one row of the shop table, and a card or a pack that waits for the store.
struct PropertyInfomation {
    int id = 0;
    PropertyType propertyType = PropertyType::none;
    std::string name;
    int configureSoldNumber = 0;  // For a diamond pack, the diamonds that it credits.
    std::string configureSoldMonetaryUnit;
    float configureSoldUnitPrice = 0;
    ConfigureRechargeOrPropertyType configureRechargeOrPropertyType = ConfigureRechargeOrPropertyType::Property;
    int RechargeId = 0;
    std::string OrderId;  // The product code of a paid row.

    bool IsRecharge() const { return configureRechargeOrPropertyType == ConfigureRechargeOrPropertyType::Recharge; }
};

struct BriskoTables {
    using Source = std::function<std::string(const std::string& name)>;  // Throws for a missing table.

    static BriskoTables Read(const Source& source);

    ScoreTable scores;
    CreateRateTable rates;
    std::vector<PropertyInfomation> shop;  // Rows that sell something, in table order.
    // The caps of the props by kind, and the same by item id 1 (revive) to 4 (bomb), where index 0 is not used.
    PropertyMaxNumber propertyMaxNumber;
    std::array<int, 5> propertyIdToMaxNumber{};
    std::array<std::string, 9> propertyIdToNameDic;  // Item names by id, the first of each in the shop table.
    std::shared_ptr<const ScoreGivePropertyManager> scoreGivePropertyManager;
    std::shared_ptr<const SeriesHitGivePropertyManager> seriesHitGivePropertyManager;
    std::vector<CardRow> cards;
    WelfareCampaign welfare;

    // The first row of that card, or null.
    const CardRow* Card(int id) const;
};

}  // namespace helvon::brisko
