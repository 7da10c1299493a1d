#pragma once

// The game's rules and its balance, fixed in code: points, pest countdowns, draw bands, follow-up kinds, hit effects,
// and every table of offers and rewards. Nothing is read from files.

#include <array>
#include <map>
#include <vector>

#include "games/nibbet/board/Offers.h"

namespace helvon::nibbet {

class GameConfig {
public:
    static constexpr int MaxRowChessCount = 6;
    static constexpr int MaxColumnChessCount = 6;
    static constexpr int MaxActionForce = 15;
    static constexpr int Open55ChessBoard = 1000;
    static constexpr int Open66ChessBoard = 2500;
    static constexpr int MaxPropUseCount = 20;
    static constexpr int MaxPropPurchaseCount = 20;

    // One draw band: the weight of each kind 1 to 9, for points up to `AreaPoint`.
    struct ChessRule {
        int AreaPoint;
        std::array<int, 9> Probability;
    };
    struct ChessHitEffect {
        int MinHit;
        int MaxHit;
        int HitEffect;
    };
    struct RandomChessInfo {
        nibbet::AtlasType AtlasType;
        nibbet::AtlasType EliminateType;
        int EliminateNum;
    };

    // Points for each removed piece of a kind; 0 for the empty cell.
    static int ChessScore(AtlasType kind);
    // The starting countdown of a pest; -1 for other kinds.
    static int PestMoveElimiateCount(AtlasType kind);
    // A fence row of no weight, then the bands in rising order.
    static const std::vector<ChessRule>& ChessRuleList();
    static const std::vector<ChessHitEffect>& ChessHitEffectCfgList();
    static const RandomChessInfo& RandomChessDic(AtlasType kind);

    static const std::vector<ShopInfo>& ShopInfoList();
    static const std::vector<PropInfo>& PropInfoList();
    static const std::vector<AtlasInfo>& AtlasInfoList();
    static const std::vector<FundRechargeInfo>& FundRechargeInfoList();
    static const std::vector<FundInfo>& FundInfoList();
    static const std::vector<MonthCardInfo>& MonthCardList();
    static const std::vector<RechargeActivityInfo>& RechargeActivityList();
    // The daily gift by day of the week, 0 for Sunday.
    static const Rewards& WalfareRewardList(int weekday);
};

}  // namespace helvon::nibbet
