#pragma once

// Owns the record of the signed-in account: loads it, makes it, saves it and credits what the SDK confirms. Saves
// go to "JovaraPlayerInfos/<account>/ACCOUNT.data" below the data folder; within a whole change (a payment with its
// goods, a reward with its claimed mark) the one save comes at its end.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "games/common/RecordKeeper.h"
#include "games/jovara/economy/ResourceTypeEnum.h"
#include "games/jovara/record/MyPlayer.h"

namespace helvon::jovara {

class PlayerManager : public RecordKeeperOf<PlayerManager, MyPlayer> {
public:
    static constexpr int propNumMax = 20;
    static constexpr int64_t kFirstSecond = -62135596800;  // 0001-01-01 00:00:00
    static constexpr int64_t kLastSecond = 253402214400;   // 9999-12-31 00:00:00, the last midnight
    static constexpr const char* PLAYER_DATA_SAVE_DIR = "JovaraPlayerInfos";
    static constexpr const char* PLAYER_DATA_NAME = SaveFile::PLAYER_DATA_NAME;

    static std::string& AccountOf(MyPlayer& player) { return player.account; }
    // A record without hit points begins a new game.
    static void StartOverIfEnded(MyPlayer& player);

    MyPlayer& GetPlayer() { return currentPlayer; }
    void NewPlayer(const std::string& account);
    // What a merge or a hammer blow changes, as it stood before (see RecordKeeperOf).
    static void KeepGameBefore(MyPlayer& written, const MyPlayer& before) {
        written.HighScore = before.HighScore;
        written.Score = before.Score;
        written.HP = before.HP;
        written.ChessInfos = before.ChessInfos;
    }

    void PurchaseSuccess(int rechargeID);

    // Card ends count whole seconds on the local calendar, with no zone.
    static int64_t GetTimeStamp(const DateTime& time) { return time.ToSeconds(); }
    // A card end that no date holds, as a damaged save may give it, stands at the first or the last midnight there is.
    static DateTime GetDateTime(int64_t timeStamp) {
        return DateTime::FromMilliseconds(std::clamp(timeStamp, kFirstSecond, kLastSecond) * 1000);
    }
    // The end of a card bought now: 30 days after the later of today's midnight and its old end.
    static int64_t setYueCardMaturityTime(int64_t old);

    // Whether the stock can take that many more; only props and potions have a cap.
    bool checkPropNum(ResourceTypeEnum getType, int getCount) const {
        return checkPropNum(currentPlayer, getType, getCount);
    }
    static bool checkPropNum(const MyPlayer& player, ResourceTypeEnum getType, int getCount);

    Event<> OnPurchaseSuccessEvents;
};

}  // namespace helvon::jovara
