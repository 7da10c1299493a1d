/*
 * Creates the record of an account, starts its game over when it has ended, and credits confirmed
 * purchases. A purchase goes from its recharge row into the record as one saved change; only then
 * do the congratulation and the event that refreshes open offer pop-ups follow. The date and stock
 * checks are static and work on what they are handed, so they need no instance.
 */
#include "games/jovara/record/PlayerManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "games/common/Amounts.h"
#include "games/jovara/economy/ResourceTool.h"
#include "games/jovara/panels/CongratulationsPanel.h"
#include "games/jovara/record/JovaraManager.h"

namespace helvon::jovara {
namespace {

constexpr int kCardDays = 30;

}  // namespace

// Changes the record in memory only; saving it is left to the caller. Negative hit points count as
// ended too.
void PlayerManager::StartOverIfEnded(MyPlayer& player) {
    if (player.HP <= 0) player.StartNewGame();
}

// The account has to be in the record before SavePlayer(), because the folder of the save is named
// after it.
void PlayerManager::NewPlayer(const std::string& account) {
    currentPlayer = StartRecord();
    currentPlayer.account = account;
    currentPlayer.HP = GameConfig::MaxHP;
    currentPlayer.LeftPropCount = GameConfig::MaxPropUseCount;
    SavePlayer();
}

// The diamonds, the card and the count of diamonds bought reach the file together.
void PlayerManager::PurchaseSuccess(int rechargeID) {
    // With no manager or no such row, the purchase ends in a warning: nothing is credited, shown
    // or raised.
    const JovaraRechargeConf* row =
        JovaraManager::Instance() ? JovaraManager::Instance()->RechargeRow(rechargeID) : nullptr;
    if (!row) return Log::Warning("PurchaseSuccess: no recharge row {}", rechargeID);
    {
        // The braces end the change, and with it write the save, before the pop-up and the event
        // below.
        const RecordSaver::WholeChange change(Saver());
        MyPlayer& player = currentPlayer;
        // Ids 1 to 3 are the month cards, which also give their row's diamonds; a higher id, such
        // as 4, gives diamonds alone.
        if (rechargeID == 3) {
            player.isBuyJinYueCard = true;
            player.jinYueCardMaturityTime = setYueCardMaturityTime(player.jinYueCardMaturityTime);
        } else if (rechargeID == 2) {
            player.isBuyYinYueCard = true;
            player.yinYueCardMaturityTime = setYueCardMaturityTime(player.yinYueCardMaturityTime);
        } else if (rechargeID == 1) {
            player.isBuyTongYueCard = true;
            player.tongYueCardMaturityTime = setYueCardMaturityTime(player.tongYueCardMaturityTime);
        }
        ResourceTool::Instance().AddResource(player, ResourceTypeEnum::Diamond, row->Diamond);
        // Kept apart from the stock, since spending diamonds must not lower the progress towards
        // the recharge bags.
        player.rechargeDiamonds = BoundedSum(player.rechargeDiamonds, row->Diamond);
    }
    CongratulationsPanel::Show({ResourceTypeEnum::Diamond}, {row->Diamond});
    OnPurchaseSuccessEvents.Raise();
}

// Bought on 10 June, a card that ends on 20 June is extended to 20 July, while one that ended on 1
// May, or was never bought (0), runs to 10 July. Days still left are thus not lost.
int64_t PlayerManager::setYueCardMaturityTime(int64_t old) {
    const DateTime today = Time::Now().Date();
    const DateTime base = old > 0 && GetDateTime(old) > today ? GetDateTime(old) : today;
    return GetTimeStamp(base.AddDays(kCardDays));
}

bool PlayerManager::checkPropNum(const MyPlayer& player, ResourceTypeEnum getType, int getCount) {
    switch (getType) {
        case ResourceTypeEnum::Revitalizer:
        case ResourceTypeEnum::Hammer:
        case ResourceTypeEnum::Life:
        case ResourceTypeEnum::ReduceOne:
        case ResourceTypeEnum::AddTwo: {
            // Summed in 64 bits so that a large count cannot overflow and slip under the cap. With
            // 18 in stock, 2 more make 20 and pass; 3 more make 21 and fail.
            const int64_t total = int64_t{ResourceTool::Stock(player, getType)} + getCount;
            Log::Info("{}:{}", NameOf(getType), total);
            return total <= propNumMax;
        }
        default: return true;
    }
}

REFLECT(PlayerManager, Component) {
    type.field("currentPlayer", &PlayerManager::currentPlayer, Content);
}

}  // namespace helvon::jovara
