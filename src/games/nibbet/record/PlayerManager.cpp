/*
 * Applies the rules for starting games, buying, claiming and unlocking to one shared record,
 * currentPlayer. Purchases and claims that touch several fields hold a WholeChange guard, so that
 * balances, flags and dates are saved together. Moves are bracketed by BeginMove and EndMove, and
 * KeepGameBefore decides which fields go back to their state before the move. Flag lists live in
 * the record as texts and pass through Flags, Flag and SetFlag, which count positions from 1.
 */
#include "games/nibbet/record/PlayerManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "games/common/Amounts.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/board/GameLogicMgr.h"
#include "games/nibbet/panels/RewardPanel.h"
#include "games/nibbet/panels/TopTip.h"
#include "games/nibbet/record/NibbetManager.h"
#include "games/nibbet/record/ResourceTool.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {
namespace {

constexpr int kClaimedToday = 10342;
constexpr int kBestCrop = 10334;
constexpr int kFirstGameForce = 10;
// Positions 1, 2 and 7 are open from the start. The length matters too: Flags replaces a saved
// list of any other length with this one.
const std::vector<int> kInitialAtlas{1, 1, 0, 0, 0, 0, 1, 0, 0};
// Nine entries, all unset. Changing the length makes Flags discard the lists already saved at the
// old length.
const std::vector<int> kNoFunds(9, 0);
const std::vector<int> kNoActivities(3, 0);

int64_t NowSeconds() {
    return Time::UnixSeconds();
}

// A saved board on which no three of a kind touch ended its game, even with moves to spare: its result was paid.
bool NoChainLeft(const PlayerInfo& player) {
    Board board;
    board.chessList = Board::StringToChess(player.ChessInfos);
    // A text that gives no board counts as not ended, so such a record is judged by its action
    // force alone.
    return board.chessList &&
           !board.HasChain(Board::OpenAreaPosition(player.IsOpen55Chess > 0, player.IsOpen66Chess > 0));
}

}  // namespace

void PlayerManager::StartOverIfEnded(PlayerInfo& player) {
    // The board is parsed only while moves are left; with an action force of 0 or less the game
    // has ended whatever the board holds.
    if (player.ActionForce > 0 && !NoChainLeft(player)) return;
    player.Score = 0;
    player.ActionForce = kFirstGameForce;
    player.ChessInfos.clear();
    player.IsOpen55Chess = 0;
    player.IsOpen66Chess = 0;
}

// Saves last, so that the first file of an account already holds its name, moves and starting
// lists. ActivityClaimStatus is not set here; Flags fills it on first use.
void PlayerManager::NewPlayer(const std::string& account) {
    currentPlayer = StartRecord();
    currentPlayer.PlayerAccount = account;
    currentPlayer.ActionForce = kFirstGameForce;
    currentPlayer.LeftPropCount = GameConfig::MaxPropUseCount;
    InitAtlasStatus();
    InitFundStatus();
    SavePlayer();
}

void PlayerManager::ResetPlayerInfo() {
    PlayerInfo& player = currentPlayer;
    player.Score = 0;
    player.ActionForce = GameConfig::MaxActionForce;
    player.Carrot = player.Pepper = player.Tomato = player.Orange = player.Watermelon = 0;
    player.LeftPropCount = GameConfig::MaxPropUseCount;
    if (const Ref<GameLogicMgr> logic = GameLogicMgr::Instance()) {
        logic->board.GenerateChessboard();
        // The record takes the text of the board just generated, so that a save describes the same
        // board that the game logic holds.
        player.ChessInfos = logic->board.ChessToString();
    } else {
        player.ChessInfos.clear();
    }
    player.PurchaseStick = player.PurchaseInsecticide = player.PurchaseWeeding = player.PurchaseHarvest = 0;
    InitAtlasStatus();
}

void PlayerManager::BeginMove(std::optional<PropTypeEnum> paidWith) {
    // A begin inside a running move is ignored, so the prop noted for the outer move stays the one
    // to give back.
    if (MoveRuns()) return;
    RecordKeeperOf::BeginMove();
    movePaidWith_ = paidWith;
}

void PlayerManager::EndMove() {
    // Forgotten before the base class ends the move, so that nothing done there can give back a
    // prop whose move is complete.
    movePaidWith_.reset();
    RecordKeeperOf::EndMove();
}

// Puts the game's own fields back to their values before the move and leaves the rest of
// `written`, such as coins and purchase counters, as it is. The prop is returned by adding one,
// not by copying the old count: with 3 sticks, one spent and two bought during the move, `written`
// holds 4 and ends with 5, where a copy would lose the two bought.
void PlayerManager::KeepGameBefore(PlayerInfo& written, const PlayerInfo& before) const {
    static constexpr int PlayerInfo::* kCounters[] = {
        &PlayerInfo::HighScore,     &PlayerInfo::Score,      &PlayerInfo::ActionForce,  &PlayerInfo::IsOpen55Chess,
        &PlayerInfo::IsOpen66Chess, &PlayerInfo::Carrot,     &PlayerInfo::Pepper,       &PlayerInfo::Tomato,
        &PlayerInfo::Orange,        &PlayerInfo::Watermelon, &PlayerInfo::LeftPropCount};
    for (int PlayerInfo::* counter : kCounters) written.*counter = before.*counter;
    written.ChessInfos = before.ChessInfos;
    written.AtlasList = before.AtlasList;
    // The prop is given back beside what else the player may have bought meanwhile.
    if (movePaidWith_)
        if (int* held = ResourceTool::FieldOf(written, *movePaidWith_)) *held = BoundedSum(*held, 1);
}

// Asking is not free of effect: a true answer for one of the four props raises its counter. With a
// limit of 3, calls at 0, 1 and 2 succeed and leave 3, and the next returns false. Kinds without a
// counter are never limited. ResetPlayerInfo sets the counters back to zero.
bool PlayerManager::IsMaxPurchase(PropTypeEnum propType) {
    int* counter = nullptr;
    switch (propType) {
        case PropTypeEnum::Stick: counter = &currentPlayer.PurchaseStick; break;
        case PropTypeEnum::Insecticide: counter = &currentPlayer.PurchaseInsecticide; break;
        case PropTypeEnum::Weeding: counter = &currentPlayer.PurchaseWeeding; break;
        case PropTypeEnum::Harvest: counter = &currentPlayer.PurchaseHarvest; break;
        default: return true;
    }
    if (*counter >= GameConfig::MaxPropPurchaseCount) return false;
    ++*counter;
    return true;
}

void PlayerManager::RechargeSuccess(const ReachargeInfo& reachargeInfo) {
    const auto change = WholeChange();
    const std::string& code = reachargeInfo.ReachargeId;
    // A month card sets a deadline and returns early, so it credits no diamonds and does not add
    // to RechargeDiamond. Both paths raise the event after the record has changed, so listeners
    // read the new values.
    if (code == RechargeId::SilverMonthCard || code == RechargeId::GoldMonthCard) {
        PurchaseMonthCard(code);
        return OnPurchaseSuccessEvents.Raise();
    }
    const int amount = reachargeInfo.CreditedDiamonds();
    ResourceTool::Instance().AddResource(currentPlayer, PropTypeEnum::Diamond, amount);
    RewardPanel::ShowRewards({{PropTypeEnum::Diamond, nullptr, 0, amount}});
    currentPlayer.RechargeDiamond = BoundedSum(currentPlayer.RechargeDiamond, amount);
    OnPurchaseSuccessEvents.Raise();
}

void PlayerManager::PurchaseMonthCard(const std::string& rechargeId) {
    // The silver card must be the first row of the table and the gold card the second, since the
    // rows are taken by position and not by code.
    const std::vector<MonthCardInfo>& cards = GameConfig::MonthCardList();
    if (rechargeId == RechargeId::SilverMonthCard)
        currentPlayer.SliverMonthCardDeadlineTime = GetMonthCardDeadlineTime(cards[0].DayNum);
    else if (rechargeId == RechargeId::GoldMonthCard)
        currentPlayer.GoldMonthCardDeadlineTime = GetMonthCardDeadlineTime(cards[1].DayNum);
    else
        return;
    SavePlayer();  // A card paid for must not be lost to a kill before the next grant.
}

int64_t PlayerManager::GetMonthCardDeadlineTime(int day) {
    // The day count is widened to 64 bits before the multiplication, so that the product is not
    // limited to the range of int.
    return NowSeconds() + int64_t{day} * DateTime::kSecondsPerDay;
}

// True while the card still runs. A deadline of 0 means no card, and the deadline second itself
// already counts as expired.
bool PlayerManager::IsMonthCardDeadline(int64_t monthCardDeadlineTime) {
    return monthCardDeadlineTime > 0 && NowSeconds() < monthCardDeadlineTime;
}

// True when today's reward has already been taken. False does not by itself mean that a claim is
// open, because a card that is missing or expired gives false as well.
bool PlayerManager::IsClaimMonthCardReward(int64_t deadlineTime, const std::string& lastClaimMonthCardDate) {
    if (!IsMonthCardDeadline(deadlineTime) || lastClaimMonthCardDate.empty()) return false;
    return lastClaimMonthCardDate == Today();
}

int64_t PlayerManager::GetMonthCardRemainTime(int64_t monthCardDeadlineTime) {
    const int64_t left = BoundedSum(monthCardDeadlineTime, -NowSeconds());
    // Whole days, rounded down: 36 hours left gives 1, and anything under a day gives 0 although
    // the card still runs.
    return left <= 0 ? 0 : left / DateTime::kSecondsPerDay;
}

// Nothing here checks that the card runs or that today is unclaimed; the caller has to settle both
// first.
void PlayerManager::ClaimMonthCard(const MonthCardInfo& info) {
    const auto change = WholeChange();
    ResourceTool::Instance().AddResource(currentPlayer, info.RewardList);
    if (info.ReachargeId == RechargeId::SilverMonthCard) currentPlayer.LastClaimSliverMonthCardDate = Today();
    if (info.ReachargeId == RechargeId::GoldMonthCard) currentPlayer.LastClaimGoldMonthCardDate = Today();
    RewardPanel::ShowRewards(info.RewardList);
}

// Even a read can change the record, because an unreadable list or one of the wrong length is
// overwritten with `initial`. For the nine funds, "1|0" becomes nine zeros.
std::vector<int> PlayerManager::Flags(std::string& field, const std::vector<int>& initial) {
    std::optional<std::vector<int>> flags = NibbetManager::StringToList(field);
    if (!flags || flags->size() != initial.size()) {
        field = NibbetManager::ListToString(initial);
        return initial;
    }
    return *flags;
}

bool PlayerManager::Flag(std::string& field, const std::vector<int>& initial, int position) {
    const std::vector<int> flags = Flags(field, initial);
    // Positions start at 1, so position 1 reads flags[0]. A position outside the list reads as
    // unset.
    return position >= 1 && position <= static_cast<int>(flags.size()) && flags[position - 1] > 0;
}

void PlayerManager::SetFlag(std::string& field, const std::vector<int>& initial, int position, int value) {
    std::vector<int> flags = Flags(field, initial);
    if (position < 1 || position > static_cast<int>(flags.size())) return;
    flags[position - 1] = value;
    field = NibbetManager::ListToString(flags);
}

void PlayerManager::InitFundStatus() {
    currentPlayer.FundList = NibbetManager::ListToString(kNoFunds);
}

bool PlayerManager::IsFundStatus(int fundIndex) {
    return Flag(currentPlayer.FundList, kNoFunds, fundIndex);
}

// Takes an index from 0, unlike IsFundStatus, which takes a position from 1: ChangeFundStatus(0,
// 1) sets the flag that IsFundStatus(1) reads.
void PlayerManager::ChangeFundStatus(int index, int status) {
    SetFlag(currentPlayer.FundList, kNoFunds, index + 1, status);
}

bool PlayerManager::IsActivityStatus(int activityIndex) {
    return Flag(currentPlayer.ActivityClaimStatus, kNoActivities, activityIndex);
}

void PlayerManager::ClaimActivityReward(const RechargeActivityInfo& info) {
    const auto change = WholeChange();
    ResourceTool::Instance().AddResource(currentPlayer, info.RewardList);
    // ActivityId serves directly as the position in the list, so it has to run from 1 to 3;
    // SetFlag ignores anything else.
    SetFlag(currentPlayer.ActivityClaimStatus, kNoActivities, info.ActivityId, 1);
    RewardPanel::ShowRewards(info.RewardList);
}

void PlayerManager::WalfareReward() {
    // The date is part of the stored key, so yesterday's claim stops matching by itself and needs
    // no daily reset.
    const std::string key = "Walfare_" + Today();
    if (currentPlayer.WalfareClaimStatus == key) return TopTip::ShowText(kClaimedToday);
    const auto change = WholeChange();
    const Rewards& rewards = GameConfig::WalfareRewardList(Time::Now().DayOfWeek());
    ResourceTool::Instance().AddResource(currentPlayer, rewards);
    RewardPanel::ShowRewards(rewards);
    currentPlayer.WalfareClaimStatus = key;
}

void PlayerManager::InitAtlasStatus() {
    currentPlayer.AtlasList = NibbetManager::ListToString(kInitialAtlas);
}

bool PlayerManager::IsAtlasStatus(AtlasType atlasType) {
    return Flag(currentPlayer.AtlasList, kInitialAtlas, static_cast<int>(atlasType));
}

void PlayerManager::ChangeAtlasStatus(AtlasType atlasType, int eliminateCount) {
    // None means that this elimination unlocks nothing. Otherwise the enum's value is the position
    // in AtlasList, so its values and the order of kInitialAtlas must stay in step.
    const AtlasType unlocked = Board::GenerateFixedChess(atlasType, eliminateCount);
    if (unlocked != AtlasType::None) SetFlag(currentPlayer.AtlasList, kInitialAtlas, static_cast<int>(unlocked), 1);
}

std::string PlayerManager::GetAtlasName(int atlasType) {
    static constexpr int kNames[] = {10351, 10335, 10336, 10337, 10338, 10339, 10348, 10349, 10350};
    if (atlasType < 1 || atlasType > 9) return "";
    return Translate(kNames[atlasType - 1]);
}

std::string PlayerManager::GetHighCrop() const {
    const int counts[] = {currentPlayer.Carrot, currentPlayer.Pepper, currentPlayer.Tomato, currentPlayer.Orange,
                          currentPlayer.Watermelon};
    // A tie keeps the earlier crop, as only a greater count replaces it.
    int best = 0;
    for (int i = 1; i < 5; ++i)
        if (counts[i] > counts[best]) best = i;
    if (counts[best] <= 0) return Translate(kBestCrop) + ": None";
    // The five crops sit at atlas positions 2 to 6, hence the offset. With 3 carrots, 7 peppers
    // and 7 tomatoes, best is 1, GetAtlasName(3) supplies the name, and the text ends in "x7".
    return fmt::format("{}: {}x{}", Translate(kBestCrop), GetAtlasName(best + 2), counts[best]);
}

// Claims compare this text for equality with the stored one, so a changed format would make
// today's earlier claims look unclaimed.
std::string PlayerManager::Today() {
    return Time::Now().Format("%Y-%m-%d");
}

REFLECT(PlayerManager, Component) {
    type.property("Instance", &PlayerManager::Instance, Lua)
        .field("currentPlayer", &PlayerManager::currentPlayer, Content | Lua);
}

}  // namespace helvon::nibbet
