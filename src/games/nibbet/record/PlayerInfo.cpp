#include "games/nibbet/record/PlayerInfo.h"

#include "engine/reflect/Reflect.h"

namespace helvon::nibbet {

REFLECT(PlayerInfo) {
    type.field("PlayerAccount", &PlayerInfo::PlayerAccount, Content)
        .field("Diamonds", &PlayerInfo::Diamonds, Content)
        .field("Coins", &PlayerInfo::Coins, Content)
        .field("Stick", &PlayerInfo::Stick, Content)
        .field("Insecticide", &PlayerInfo::Insecticide, Content)
        .field("Weeding", &PlayerInfo::Weeding, Content)
        .field("Harvest", &PlayerInfo::Harvest, Content)
        .field("HighScore", &PlayerInfo::HighScore, Content)
        .field("Score", &PlayerInfo::Score, Content)
        .field("ActionForce", &PlayerInfo::ActionForce, Content)
        .field("ChessInfos", &PlayerInfo::ChessInfos, Content)
        .field("IsOpen55Chess", &PlayerInfo::IsOpen55Chess, Content)
        .field("IsOpen66Chess", &PlayerInfo::IsOpen66Chess, Content)
        .field("Carrot", &PlayerInfo::Carrot, Content)
        .field("Pepper", &PlayerInfo::Pepper, Content)
        .field("Tomato", &PlayerInfo::Tomato, Content)
        .field("Orange", &PlayerInfo::Orange, Content)
        .field("Watermelon", &PlayerInfo::Watermelon, Content)
        .field("LeftPropCount", &PlayerInfo::LeftPropCount, Content)
        .field("AtlasList", &PlayerInfo::AtlasList, Content)
        .field("FundList", &PlayerInfo::FundList, Content)
        .field("LastClaimSliverMonthCardDate", &PlayerInfo::LastClaimSliverMonthCardDate, Content)
        .field("SliverMonthCardDeadlineTime", &PlayerInfo::SliverMonthCardDeadlineTime, Content)
        .field("LastClaimGoldMonthCardDate", &PlayerInfo::LastClaimGoldMonthCardDate, Content)
        .field("GoldMonthCardDeadlineTime", &PlayerInfo::GoldMonthCardDeadlineTime, Content)
        .field("RechargeDiamond", &PlayerInfo::RechargeDiamond, Content)
        .field("ActivityClaimStatus", &PlayerInfo::ActivityClaimStatus, Content)
        .field("WalfareClaimStatus", &PlayerInfo::WalfareClaimStatus, Content)
        .field("LoginDateString", &PlayerInfo::LoginDateString, Content)
        .field("PurchaseStick", &PlayerInfo::PurchaseStick, Content)
        .field("PurchaseInsecticide", &PlayerInfo::PurchaseInsecticide, Content)
        .field("PurchaseWeeding", &PlayerInfo::PurchaseWeeding, Content)
        .field("PurchaseHarvest", &PlayerInfo::PurchaseHarvest, Content);
}

}  // namespace helvon::nibbet
