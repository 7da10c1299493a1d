#pragma once

// The record of the running session and the rules that act on it whole: loading and saving, the daily reset, the
// daily monthly-card mails, the crediting of a purchase, the milestone gold and the mails of a new role.
//
// Every change of the record asks for a save. A change that must reach the disk whole (a payment with its goods, a
// reward with its claimed mark) holds a RecordSaver::WholeChange, so that it is saved once, at its end.

#include <string>

#include "games/audit/config/AuditTables.h"
#include "games/audit/economy/ResourceTool.h"
#include "games/audit/record/AuditFeedback.h"
#include "games/audit/record/MyPlayer.h"
#include "games/common/RecordSaver.h"
#include "games/common/SaveFile.h"

namespace helvon::DrovicGame {

class PlayerStore {
public:
    static constexpr const char* PLAYER_DATA_SAVE_DIR = "PlayerInfos";
    static constexpr int kDailyTowerTries = 10;
    static constexpr int kGrowthFundDiamonds = 288;

    // `fresh` is the record that a new account starts with.
    explicit PlayerStore(const AuditTables& tables, MyPlayer fresh = {});

    MyPlayer& GetPlayer() { return currentPlayer_; }
    const AuditTables& Tables() const { return tables_; }
    ResourceTool& Resources() { return resources_; }
    RecordSaver& Saver() { return saver_; }

    // A save that cannot be read is kept beside and the account starts anew.
    MyPlayer& LoadPlayer(const std::string& account);
    void SaveMyPlayer() { saver_.Save(); }
    std::string GetPlayerDataSaveDir(const std::string& account) const { return file_.Folder(account); }
    std::string GetPlayerDataSavePath(const std::string& account) const { return file_.Path(account); }

    // Sets up a new role on the current record and saves it.
    void CreateRole(const std::string& roleName, int sex);
    void CheckHasReward();
    void CheckEveyDayData();
    void PurchaseSuccess(int rechargeId);
    void LevelHasChanged(int level);
    void SendNewPlayerMails();
    // The mail of the growth fund, on each level gained.
    void PlayerLevelUP();

    // The local date as "yyyyMMdd".
    static std::string Today();

    AuditFeedback feedback;

private:
    void Write() const;
    void AddMissingRows();

    const AuditTables& tables_;
    MyPlayer fresh_;
    MyPlayer currentPlayer_;
    SaveFile file_{PLAYER_DATA_SAVE_DIR};
    RecordSaver saver_{[this] { Write(); }};
    ResourceTool resources_{*this};
};

// A tower record with every full chapter that the rows describe.
FightTowerData GetBaseData(const AuditTables& tables);
FightTowerChapterData MakeChapter(const AuditTables& tables, int chapterID);

}  // namespace helvon::DrovicGame
