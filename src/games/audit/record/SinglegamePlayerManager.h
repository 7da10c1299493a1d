#pragma once

// The player store's place in "GameScene": one per scene, beside the game's manager. The record of the session and
// the rules that act on it whole live in the session's PlayerStore; this component hands them on.

#include <string>

#include "engine/scene/Component.h"
#include "games/audit/record/PlayerStore.h"

namespace helvon::DrovicGame {

class SinglegamePlayerManager : public Component {
public:
    static constexpr const char* PLAYER_DATA_SAVE_DIR = PlayerStore::PLAYER_DATA_SAVE_DIR;
    static constexpr const char* PLAYER_DATA_NAME = SaveFile::PLAYER_DATA_NAME;

    static Ref<SinglegamePlayerManager> Instance() { return _instance; }

    MyPlayer& GetPlayer() { return Store().GetPlayer(); }
    MyPlayer& LoadPlayer(const std::string& account) { return Store().LoadPlayer(account); }
    void SaveMyPlayer() { Store().SaveMyPlayer(); }
    std::string GetPlayerDataSaveDir(const std::string& account) { return Store().GetPlayerDataSaveDir(account); }
    std::string GetPlayerDataSavePath(const std::string& account) { return Store().GetPlayerDataSavePath(account); }
    void CheckHasReward() { Store().CheckHasReward(); }
    void CheckEveyDayData() { Store().CheckEveyDayData(); }
    void PurchaseSuccess(int rechargeId) { Store().PurchaseSuccess(rechargeId); }
    void LevelHasChanged(int level) { Store().LevelHasChanged(level); }
    void SendNewPlayerMails() { Store().SendNewPlayerMails(); }

private:
    void OnCreate() override { _instance = this; }
    void OnDestroy() override;
    // The store of the game's manager on the same object.
    PlayerStore& Store() const;

    static inline Ref<SinglegamePlayerManager> _instance;
};

}  // namespace helvon::DrovicGame
