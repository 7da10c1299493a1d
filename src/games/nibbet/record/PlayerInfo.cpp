/*
 * Registers the fields of the player record by name for content and for Lua, in the order in which
 * the struct declares them. The other code of the game works on the struct's members directly;
 * these names serve whatever reaches the record through reflection.
 */
#include "games/nibbet/record/PlayerInfo.h"

#include "engine/reflect/Reflect.h"

namespace helvon::nibbet {

// The strings are keys, not labels. Since the save file uses the field names, a changed spelling
// would leave the value of an existing save under a key that no longer matches, so "Sliver" and
// "Walfare" have to stay as they are. A new member needs an entry here as well as in the struct.
// If it belongs to the running game, it also needs a place in PlayerManager::KeepGameBefore, or a
// write during a move would mix its new value with the old board.
REFLECT(PlayerInfo) {
    type.field("PlayerAccount", &PlayerInfo::PlayerAccount, Content | Lua)
        .field("Diamonds", &PlayerInfo::Diamonds, Content | Lua)
        .field("Coins", &PlayerInfo::Coins, Content | Lua)
        .field("Stick", &PlayerInfo::Stick, Content | Lua)
        .field("Insecticide", &PlayerInfo::Insecticide, Content | Lua)
        .field("Weeding", &PlayerInfo::Weeding, Content | Lua)
        .field("Harvest", &PlayerInfo::Harvest, Content | Lua)
        .field("HighScore", &PlayerInfo::HighScore, Content | Lua)
        .field("Score", &PlayerInfo::Score, Content | Lua)
        .field("ActionForce", &PlayerInfo::ActionForce, Content | Lua)
        .field("ChessInfos", &PlayerInfo::ChessInfos, Content | Lua)
        .field("IsOpen55Chess", &PlayerInfo::IsOpen55Chess, Content | Lua)
        .field("IsOpen66Chess", &PlayerInfo::IsOpen66Chess, Content | Lua)
        .field("Carrot", &PlayerInfo::Carrot, Content | Lua)
        .field("Pepper", &PlayerInfo::Pepper, Content | Lua)
        .field("Tomato", &PlayerInfo::Tomato, Content | Lua)
        .field("Orange", &PlayerInfo::Orange, Content | Lua)
        .field("Watermelon", &PlayerInfo::Watermelon, Content | Lua)
        .field("LeftPropCount", &PlayerInfo::LeftPropCount, Content | Lua)
        .field("AtlasList", &PlayerInfo::AtlasList, Content | Lua)
        .field("FundList", &PlayerInfo::FundList, Content | Lua)
        .field("LastClaimSliverMonthCardDate", &PlayerInfo::LastClaimSliverMonthCardDate, Content | Lua)
        .field("SliverMonthCardDeadlineTime", &PlayerInfo::SliverMonthCardDeadlineTime, Content | Lua)
        .field("LastClaimGoldMonthCardDate", &PlayerInfo::LastClaimGoldMonthCardDate, Content | Lua)
        .field("GoldMonthCardDeadlineTime", &PlayerInfo::GoldMonthCardDeadlineTime, Content | Lua)
        .field("RechargeDiamond", &PlayerInfo::RechargeDiamond, Content | Lua)
        .field("ActivityClaimStatus", &PlayerInfo::ActivityClaimStatus, Content | Lua)
        .field("WalfareClaimStatus", &PlayerInfo::WalfareClaimStatus, Content | Lua)
        .field("LoginDateString", &PlayerInfo::LoginDateString, Content | Lua)
        .field("PurchaseStick", &PlayerInfo::PurchaseStick, Content | Lua)
        .field("PurchaseInsecticide", &PlayerInfo::PurchaseInsecticide, Content | Lua)
        .field("PurchaseWeeding", &PlayerInfo::PurchaseWeeding, Content | Lua)
        .field("PurchaseHarvest", &PlayerInfo::PurchaseHarvest, Content | Lua);
}

}  // namespace helvon::nibbet
