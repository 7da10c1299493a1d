#pragma once

// The owner of the player record: it loads, creates, saves and restarts it, and runs the economy rules on it. Each
// grant or payment saves the whole record; a purchase or claim saves once, with all that it changes. Each move of the
// running game is saved as it ends, and reaches the file whole or not at all.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "games/common/RecordKeeper.h"
#include "games/nibbet/board/Offers.h"
#include "games/nibbet/record/PlayerInfo.h"

namespace helvon::nibbet {

class PlayerManager : public RecordKeeperOf<PlayerManager, PlayerInfo> {
public:
    static constexpr const char* PLAYER_DATA_SAVE_DIR = "NibbetPlayerInfos";
    // The product codes of the two month cards and of the fund.
    struct RechargeId {
        static constexpr const char* SilverMonthCard = "m1";
        static constexpr const char* GoldMonthCard = "m2";
        static constexpr const char* FundRecharege = "j1";
    };

    static std::string& AccountOf(PlayerInfo& player) { return player.PlayerAccount; }
    // A record whose action force has run out, or whose board has no chain left, begins a new game, with the rings
    // closed.
    static void StartOverIfEnded(PlayerInfo& player);
    void NewPlayer(const std::string& account);
    // The values of a new game, with a fresh board; the caller closes the rings.
    void ResetPlayerInfo();

    // A move begins (see RecordKeeperOf); `paidWith` is the prop that it spends, if any.
    void BeginMove(std::optional<PropTypeEnum> paidWith = std::nullopt);
    void EndMove();
    void KeepGameBefore(PlayerInfo& written, const PlayerInfo& before) const;

    // True, counting the purchase, while one more of that prop may be bought in this game.
    bool IsMaxPurchase(PropTypeEnum propType);
    void RechargeSuccess(const ReachargeInfo& reachargeInfo);

    void PurchaseMonthCard(const std::string& rechargeId);
    static int64_t GetMonthCardDeadlineTime(int day);
    static bool IsMonthCardDeadline(int64_t monthCardDeadlineTime);
    static bool IsClaimMonthCardReward(int64_t deadlineTime, const std::string& lastClaimMonthCardDate);
    static int64_t GetMonthCardRemainTime(int64_t monthCardDeadlineTime);
    void ClaimMonthCard(const MonthCardInfo& info);

    void InitFundStatus();
    bool IsFundStatus(int fundIndex);
    void ChangeFundStatus(int index, int status);
    bool IsActivityStatus(int activityIndex);
    void ClaimActivityReward(const RechargeActivityInfo& info);
    void WalfareReward();
    void InitAtlasStatus();
    bool IsAtlasStatus(AtlasType atlasType);
    void ChangeAtlasStatus(AtlasType atlasType, int eliminateCount);
    static std::string GetAtlasName(int atlasType);
    std::string GetHighCrop() const;

    static std::string Today();

    // Raised once each real-money purchase is credited.
    Event<> OnPurchaseSuccessEvents;

private:
    // The flags of a list field, made `initial` first when the field is empty or damaged.
    std::vector<int> Flags(std::string& field, const std::vector<int>& initial);
    bool Flag(std::string& field, const std::vector<int>& initial, int position);
    void SetFlag(std::string& field, const std::vector<int>& initial, int position, int value);

    std::optional<PropTypeEnum> movePaidWith_;
};

}  // namespace helvon::nibbet
