/*
 * Holds the fixed numbers of the game: scores, pest countdowns, draw weights, follow-up kinds, and
 * the shop and reward tables. The tables are local statics, built on the first call and returned
 * by const reference, so callers may keep the reference. Unknown kinds are answered differently:
 * ChessScore gives 0 and PestMoveElimiateCount gives -1, but RandomChessDic throws. Several tables
 * repeat each other's figures and have to be changed together.
 */
#include "games/nibbet/board/GameConfig.h"

#include "engine/core/Error.h"

namespace helvon::nibbet {
namespace {

using enum PropTypeEnum;

// Fills the two middle fields with null and 0, so a reward is written as kind and count alone.
ResourceInfo Res(PropTypeEnum kind, int count) {
    return {kind, nullptr, 0, count};
}

}  // namespace

int GameConfig::ChessScore(AtlasType kind) {
    static constexpr std::array<int, 10> kScores{0, 10, 20, 30, 40, 50, 60, 10, 30, 50};
    // A negative value turns into a huge index here, so the one comparison below covers both ends.
    const auto index = static_cast<size_t>(kind);
    return index < kScores.size() ? kScores[index] : 0;
}

int GameConfig::PestMoveElimiateCount(AtlasType kind) {
    // The higher the pest, the sooner it moves.
    switch (kind) {
        case AtlasType::Dagger: return 5;
        case AtlasType::Boomerang: return 4;
        case AtlasType::Bumerang: return 3;
        default: return -1;
    }
}

const std::vector<GameConfig::ChessRule>& GameConfig::ChessRuleList() {
    // Rows must stay in ascending order of points, as Board::RandomChess looks for the pair of
    // bounds around the score. Weight i belongs to kind i + 1, so the first weight is for Meat.
    // The first row only supplies the lower bound 0 and its weights are not used. A row need not
    // add up to 100: the last one adds up to 90, which makes its final weight 20 in 90.
    static const std::vector<ChessRule> kRules{
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1000, {40, 55, 0, 0, 0, 0, 5, 0, 0}},
        {3000, {35, 50, 10, 0, 0, 0, 0, 5, 0}},
        {5000, {30, 45, 10, 10, 0, 0, 0, 0, 5}},
        {10000, {30, 30, 15, 10, 5, 0, 5, 5, 0}},
        {30000, {25, 25, 20, 10, 10, 0, 0, 5, 5}},
        {50000, {25, 20, 10, 10, 10, 10, 5, 5, 5}},
        {80000, {20, 15, 15, 10, 10, 10, 10, 5, 5}},
        {100000, {20, 10, 10, 15, 15, 10, 5, 10, 5}},
        {200000, {25, 0, 10, 10, 15, 15, 5, 10, 10}},
        {9999999, {10, 10, 10, 10, 10, 10, 0, 10, 20}},
    };
    return kRules;
}

const std::vector<GameConfig::ChessHitEffect>& GameConfig::ChessHitEffectCfgList() {
    // Both bounds are inclusive and the ranges leave no gap from 5 to 100, more than a board of 36
    // cells can need.
    static const std::vector<ChessHitEffect> kEffects{{5, 7, 0}, {8, 9, 1}, {10, 100, 2}};
    return kEffects;
}

const GameConfig::RandomChessInfo& GameConfig::RandomChessDic(AtlasType kind) {
    using enum AtlasType;
    // Eight Spiders bring in a Lizzard, seven bring nothing. Meat has a threshold of 0, so a chain
    // of any length brings Meat again. Sanke and Bumerang end their lines and lead to themselves.
    static const std::map<AtlasType, RandomChessInfo> kFollowUps{
        {Meat, {Meat, Meat, 0}},          {Spider, {Spider, Lizzard, 8}},        {Lizzard, {Lizzard, Crow, 8}},
        {Crow, {Crow, Salamander, 8}},    {Salamander, {Salamander, Sanke, 8}},  {Sanke, {Sanke, Sanke, 8}},
        {Dagger, {Dagger, Boomerang, 5}}, {Boomerang, {Boomerang, Bumerang, 5}}, {Bumerang, {Bumerang, Bumerang, 5}},
    };
    const auto found = kFollowUps.find(kind);
    if (found == kFollowUps.end()) throw Error("kind {} has no follow-up", static_cast<int>(kind));
    return found->second;
}

const std::vector<ShopInfo>& GameConfig::ShopInfoList() {
    // Amounts are sixty times the price rounded up to a whole number: 5.99 gives 6 x 60 = 360. The
    // rows with ids 12 to 14 share price, amount, number and code with the three rows of
    // RechargeActivityList, so change both places together.
    static const std::vector<ShopInfo> kShop{
        {0, "Diamond Pack", 0.99F, 60, 4, "g60"},      {1, "Diamond Pack", 5.99F, 360, 5, "g360"},
        {2, "Diamond Pack", 19.99F, 1200, 6, "g1200"}, {3, "Diamond Pack", 29.99F, 1800, 7, "g1800"},
        {4, "Diamond Pack", 49.99F, 3000, 8, "g3000"}, {5, "Diamond Pack", 99.99F, 6000, 9, "g6000"},
        {6, "Special Pack", 2.99F, 180, 10, "tj1"},    {7, "Special Pack", 6.99F, 420, 11, "tj2"},
        {8, "Special Pack", 18.99F, 1140, 12, "tj3"},  {9, "Special Pack", 28.99F, 1740, 13, "tj4"},
        {10, "Special Pack", 59.99F, 3600, 14, "tj5"}, {11, "Special Pack", 89.99F, 5400, 15, "tj6"},
        {12, "Gift Pack", 1.99F, 120, 16, "cz1"},      {13, "Gift Pack", 7.99F, 480, 17, "cz2"},
        {14, "Gift Pack", 15.99F, 960, 18, "cz3"},     {15, "Gift Pack", 32.99F, 1980, 19, "cz4"},
        {16, "Gift Pack", 69.99F, 4200, 20, "cz5"},
    };
    return kShop;
}

const std::vector<PropInfo>& GameConfig::PropInfoList() {
    // The tools are sold in pairs of rows, one priced in gold and one in diamonds. Gold itself
    // costs diamonds only, at 100 gold for each diamond in all four rows.
    static const std::vector<PropInfo> kProps{
        {Stick, 1, "Rubble", Gold, 10000, 1},
        {Stick, 2, "Rubble", Diamond, 100, 2},
        {Insecticide, 3, "Insecticide", Gold, 50000, 1},
        {Insecticide, 4, "Insecticide", Diamond, 500, 1},
        {Weeding, 5, "Adamant", Gold, 50000, 1},
        {Weeding, 6, "Adamant", Diamond, 500, 1},
        {Harvest, 7, "Harvest", Gold, 80000, 1},
        {Harvest, 8, "Harvest", Diamond, 800, 1},
        {Gold, 9, "Gold", Diamond, 100, 10000},
        {Gold, 10, "Gold", Diamond, 200, 20000},
        {Gold, 11, "Gold", Diamond, 500, 50000},
        {Gold, 12, "Gold", Diamond, 1000, 100000},
    };
    return kProps;
}

const std::vector<AtlasInfo>& GameConfig::AtlasInfoList() {
    using enum AtlasType;
    // States the follow-ups from the other side: the Lizzard row names Spider and 8, where
    // RandomChessDic leads from Spider to Lizzard at 8. A changed threshold or successor has to be
    // entered in both.
    static const std::vector<AtlasInfo> kAtlas{
        {1, Meat, ChessType::Meat, 0, false, None, 0, 3, 8},
        {2, Spider, ChessType::Pest, 1, false, None, 0, 3, 8},
        {3, Lizzard, ChessType::Pest, 2, true, Spider, 8, 3, 8},
        {4, Crow, ChessType::Pest, 3, true, Lizzard, 8, 3, 8},
        {5, Salamander, ChessType::Pest, 4, true, Crow, 8, 3, 8},
        {6, Sanke, ChessType::Pest, 5, true, Salamander, 8, 3, 8},
        {7, Dagger, ChessType::Weapon, 1, false, None, 0, 3, 5},
        {8, Boomerang, ChessType::Weapon, 2, true, Dagger, 5, 3, 5},
        {9, Bumerang, ChessType::Weapon, 3, true, Boomerang, 5, 3, 5},
    };
    return kAtlas;
}

const std::vector<FundRechargeInfo>& GameConfig::FundRechargeInfoList() {
    static const std::vector<FundRechargeInfo> kFund{{0, 8.99F, 540, 3, "j1"}};
    return kFund;
}

const std::vector<FundInfo>& GameConfig::FundInfoList() {
    static const std::vector<FundInfo> kFund{{1, 100, 10000},   {2, 300, 30000},   {3, 800, 50000},
                                             {4, 1200, 100000}, {5, 1600, 500000}, {6, 2000, 1000000}};
    return kFund;
}

const std::vector<MonthCardInfo>& GameConfig::MonthCardList() {
    static const std::vector<MonthCardInfo> kCards{
        {0, 2, 1500, 4.99F, {Res(Diamond, 20), Res(Gold, 2000), Res(Gold, 5)}, 1, "m1"},
        {1, 1, 4000, 12.99F, {Res(Diamond, 50), Res(Gold, 5000), Res(Gold, 6)}, 2, "m2"},
    };
    return kCards;
}

const std::vector<RechargeActivityInfo>& GameConfig::RechargeActivityList() {
    static const std::vector<RechargeActivityInfo> kActivities{
        {1, 0, 120, 1.99F, {Res(Gold, 20000), Res(Stick, 5)}, 16, "cz1"},
        {2, 1, 480, 7.99F, {Res(Insecticide, 5), Res(Weeding, 5)}, 17, "cz2"},
        {3, 2, 960, 15.99F, {Res(Diamond, 960), Res(Harvest, 100)}, 18, "cz3"},
    };
    return kActivities;
}

const Rewards& GameConfig::WalfareRewardList(int weekday) {
    static const std::array<Rewards, 7> kDays{
        Rewards{Res(Diamond, 100), Res(Gold, 20000), Res(Stick, 2)},
        Rewards{Res(Gold, 20000), Res(Stick, 2)},
        Rewards{Res(Gold, 20000), Res(Weeding, 2)},
        Rewards{Res(Gold, 20000), Res(Insecticide, 2)},
        Rewards{Res(Gold, 20000), Res(Harvest, 1)},
        Rewards{Res(Gold, 20000), Res(Gold, 10000)},
        Rewards{Res(Gold, 20000), Res(Diamond, 100)},
    };
    // Accepts 0 to 6; `at` throws std::out_of_range for anything else, including a negative day,
    // which the cast turns into a huge index. Day 0 has three rewards and the others two.
    return kDays.at(static_cast<size_t>(weekday));
}

}  // namespace helvon::nibbet
