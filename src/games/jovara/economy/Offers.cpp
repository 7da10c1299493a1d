/*
 * Carries out purchases, claims and the revive directly on a player record. Stocks change through
 * ResourceTool, except in Revive, while claim marks are written straight into the record.
 * Functions that change several things hold a Whole for the rest of their scope, so that payment,
 * goods and mark are saved together.
 */
#include "games/jovara/economy/Offers.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "games/common/Amounts.h"
#include "games/jovara/economy/ResourceTool.h"
#include "games/jovara/record/PlayerManager.h"

namespace helvon::jovara {
namespace {

// Saves once, at the end, when there is a record owner; a test without one changes the record only.
class Whole {
public:
    Whole() {
        if (const Ref<PlayerManager> players = PlayerManager::Instance()) change_.emplace(players->Saver());
    }

private:
    std::optional<RecordSaver::WholeChange> change_;
};

}  // namespace

int Offers::ClampUnits(int units) {
    return std::clamp(units, 1, kMostUnits);
}

// Three units of a row with getCount 2 and cost 50 give 6 pieces for 150 diamonds. The cap is
// tested before the payment, so a refusal for a full stock takes no diamonds.
Offers::Bought Offers::BuyProps(MyPlayer& player, const JovaraPropConf& row, int units) {
    units = ClampUnits(units);
    const int count = BoundedProduct(units, row.getCount);
    const int price = BoundedProduct(units, row.cost);
    if (!PlayerManager::checkPropNum(player, row.getType, count)) return Bought::OverCap;
    // It must be a named variable: an unnamed one would end on this line and the steps below would
    // be saved apart.
    const Whole change;
    if (!ResourceTool::Instance().SubResource(player, ResourceTypeEnum::Diamond, price)) return Bought::TooFewDiamonds;
    ResourceTool::Instance().AddResource(player, row.getType, count);
    return Bought::Done;
}

// The pointers lead into the player's own fields, so writing through them changes the record, and
// they last only as long as the player. A number other than 1 to 3 throws.
Offers::Card Offers::CardOf(MyPlayer& player, int card) {
    switch (card) {
        case 1: return {&player.isBuyTongYueCard, &player.getTongYueCardRewardDate, &player.tongYueCardMaturityTime};
        case 2: return {&player.isBuyYinYueCard, &player.getYinYueCardRewardDate, &player.yinYueCardMaturityTime};
        case 3: return {&player.isBuyJinYueCard, &player.getJinYueCardRewardDate, &player.jinYueCardMaturityTime};
        default: throw Error("there is no month card {}", card);
    }
}

int64_t Offers::getYueCardHaveDays(int64_t end) {
    // Counts from today's date rather than the present moment, and the division drops a part of a
    // day: an end two and a half days after that start gives 2.
    return BoundedSum(end, -PlayerManager::GetTimeStamp(Time::Now().Date())) / DateTime::kSecondsPerDay;
}

std::string Offers::Today() {
    return Time::Now().Format("%Y%m%d");
}

bool Offers::IsClaimedToday(MyPlayer& player, int card) {
    // The mark is the day's text, compared for equality, so it needs no reset when the day
    // changes.
    return *CardOf(player, card).claimDay == Today();
}

void Offers::ClaimCard(MyPlayer& player, int card, const Rewards& rewards) {
    const Whole change;
    ResourceTool::Instance().AddResource(player, rewards.types, rewards.counts);
    *CardOf(player, card).claimDay = Today();
}

// Unlike CardOf, an unknown number gives null instead of throwing, so the result has to be tested
// before use.
bool* Offers::BagFlag(MyPlayer& player, int bag) {
    switch (bag) {
        case 1: return &player.isGetActivityBag_1;
        case 2: return &player.isGetActivityBag_2;
        case 3: return &player.isGetActivityBag_3;
        default: return nullptr;
    }
}

bool Offers::IsBagOpen(const MyPlayer& player, const JovaraActivityConf& bag) {
    return player.rechargeDiamonds >= bag.needRechargeDiamonds;
}

// Grants without asking IsBagOpen or reading the flag; both tests belong before the call.
void Offers::ClaimBag(MyPlayer& player, int bag, const Rewards& rewards) {
    const Whole change;
    ResourceTool::Instance().AddResource(player, rewards.types, rewards.counts);
    if (bool* flag = BagFlag(player, bag)) *flag = true;
}

bool Offers::ClaimFreePotion(MyPlayer& player) {
    if (player.IsGetReviveReward > 0) return false;
    const Whole change;
    player.IsGetReviveReward += 1;
    ResourceTool::Instance().AddResource(player, ResourceTypeEnum::Revitalizer, 1);
    return true;
}

bool Offers::Revive(MyPlayer& player) {
    if (player.LeftReviveCount <= 0) return false;
    // The potion count stops at 0 and does not decide the result; LeftReviveCount alone does.
    player.rvitalizer = std::max(0, player.rvitalizer - 1);
    player.HP = GameConfig::MaxHP;
    player.LeftReviveCount -= 1;
    // The fields above were written without ResourceTool, which would have saved them, so the save
    // is asked for here.
    PlayerManager::SaveCurrent();
    return true;
}

}  // namespace helvon::jovara
