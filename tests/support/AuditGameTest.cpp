/*
 * Supplies a small set of game tables and a fixture that plays a session on them. The session's
 * callbacks write short words into `shown`, in the order of the calls, so a test can compare what
 * the player would have seen. Restart replaces the session but keeps the home folder, which lets a
 * test check what was saved.
 */
#include "support/AuditGameTest.h"

#include "engine/core/Files.h"
#include "engine/reflect/Json.h"

namespace helvon::DrovicGame {

AuditTables SmallTables() {
    AuditTables t;
    // The roleId of each row equals its index. The rows differ where a rule has to tell them
    // apart: the second is the archer, with distance 20 instead of 2, and the third is paid for in
    // diamonds.
    t.petConfList = {
        {.roleId = 0,
         .hp = 100,
         .maxLevel = 20,
         .attack = 20,
         .name = "Ember",
         .iconName = "ember",
         .speed = 8,
         .interval = 1,
         .distance = 2,
         .cost = 100,
         .costType = ResourceIDEnum::Gold,
         .hpAdd = 10,
         .attackAdd = 2},
        {.roleId = 1,
         .hp = 80,
         .maxLevel = 20,
         .attack = 25,
         .name = "Pip",
         .iconName = "pip",
         .speed = 8,
         .interval = 1,
         .archer = true,
         .distance = 20,
         .cost = 200,
         .costType = ResourceIDEnum::Gold,
         .hpAdd = 8,
         .attackAdd = 3},
        {.roleId = 2,
         .hp = 150,
         .maxLevel = 20,
         .attack = 15,
         .name = "Moss",
         .iconName = "moss",
         .speed = 6,
         .interval = 1,
         .distance = 2,
         .cost = 50,
         .costType = ResourceIDEnum::Diamond,
         .hpAdd = 15,
         .attackAdd = 1},
    };
    t.workConfList = {
        {.levelUpCost = 100, .openCost = 500, .maxLevel = 3, .name = "Farm", .addTime = 65.7f, .getGold = 50},
        {.levelUpCost = 200, .openCost = 1000, .maxLevel = 5, .name = "Mine", .addTime = 30, .getGold = 120}};
    // The second enemy gives twice the awards of the first and brings two pets of level 2 instead
    // of one of level 1, so a mixed-up row shows in the sums.
    t.enemyConfList = {{.roleId = 3,
                        .hp = 100,
                        .awardGold = 100,
                        .awardExp = 30,
                        .awardDiamonds = 5,
                        .petList = {{.cardid = 0, .level = 1}}},
                       {.roleId = 3,
                        .hp = 100,
                        .awardGold = 200,
                        .awardExp = 60,
                        .awardDiamonds = 10,
                        .petList = {{.cardid = 1, .level = 2}, {.cardid = 2, .level = 2}}}};
    // Whole division puts levels 0 to 9 in chapter 0, 10 to 19 in chapter 1 and 20 to 24 in
    // chapter 2. EnemyID alternates between 0 and 1, the indexes of the two enemies above.
    for (int level = 0; level < 25; ++level) {
        t.FightTowerConfigList.push_back(
            {.ID = level, .ChapterID = level / 10, .ChapterName = 10300, .UnLockLevel = 1, .EnemyID = level % 2});
    }
    // Rows count from 1, unlike the tower's. Row 1 costs 0.99 and gives 128 diamonds, row 6 costs
    // 5.94 and gives 628. The extra 28 keeps the amounts from being plain multiples of the first.
    for (int row = 1; row <= 6; ++row) {
        t.rechargeConfList.push_back({.IOSOrderId = "p" + std::to_string(row),
                                      .OrderNo = row,
                                      .OrderName = "Pack",
                                      .Dollar = 0.99f * row,
                                      .Diamond = 100 * row + 28});
    }
    t.EquipConfList = {{.zbId = 1, .nameID = 10400, .iconName = "sword", .cost = 300, .lvUpCost = 100},
                       {.zbId = 2, .nameID = 10401, .iconName = "shield", .cost = 200, .lvUpCost = 80}};
    t.milestoneLevel = 5;
    t.ResRewardList = {10, 20, 30};
    return t;
}

AuditGameTest::AuditGameTest() {
    Restart();
}

// The callbacks belong to the session and its store, so they have to be set again for each new
// one. `shown` is not cleared here and keeps the words from before the restart.
void AuditGameTest::Restart() {
    session = std::make_unique<AuditSession>(tables);
    session->screens = {.showCreateRole = [this] { shown.push_back("create"); },
                        .showHub = [this] { shown.push_back("hub"); }};
    AuditFeedback& feedback = Store().feedback;
    feedback.notEnough = [this] { shown.push_back("notEnough"); };
    feedback.tip = [this](int id) { shown.push_back("tip " + std::to_string(id)); };
    feedback.itemsObtained = [this](const std::vector<RewardData>& items) {
        shown.push_back("items " + std::to_string(items.size()));
    };
    feedback.cardsChanged = [this] { shown.push_back("cards"); };
}

// Reads the file and not the session's memory, so a change that was not saved does not appear.
MyPlayer AuditGameTest::SavedRecord() const {
    return FromJson<MyPlayer>(ReadFile(session->Store().GetPlayerDataSavePath(session->account)));
}

// Clears `shown` last, so that a test starts without the words that the login and the new role
// caused.
void AuditGameTest::NewRole() {
    session->Login();
    session->ConfirmRole("Ann", 2);
    shown.clear();
}

}  // namespace helvon::DrovicGame
