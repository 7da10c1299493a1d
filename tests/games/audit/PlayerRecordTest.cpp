/*
 * Drives the session and the player store from login to disk and checks the saved record as well
 * as the one in memory. The tests begin with a login or with NewRole, change the record, its file
 * or the clock, and read the result through Player(), SavedRecord() or the raw text. A login after
 * Restart has to work from the files, so it shows what was really saved. The later tests grant and
 * charge resources through ResourceTool, which edits the record it is given.
 */
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "support/AuditGameTest.h"
#include "support/Stepping.h"

namespace helvon::DrovicGame {
namespace {

using testing::ElementsAre;

TEST_F(AuditGameTest, AFirstRunAsksForARoleUntilOneIsMade) {
    session->Login();
    EXPECT_EQ(session->account, "10000");
    EXPECT_TRUE(SavedRecord().isNewPlayer);
    // The record is already on disk here, but its isNewPlayer flag is still set, so the second
    // login asks for a role again.
    Restart();
    session->Login();
    EXPECT_THAT(shown, ElementsAre("create", "create"));

    Store().feedback.countersChanged = [] {};
    // Runs inside ConfirmRole, so its checks see the state between showing the hub and saving the
    // role.
    session->screens.showHub = [this] {
        shown.push_back("hub");
        EXPECT_TRUE(Player().mailList.empty());  // The hub comes before the new player's mails,
        EXPECT_TRUE(SavedRecord().isNewPlayer);  // and the role reaches the disk only with them.
    };
    session->ConfirmRole("Ann", 2);
    const MyPlayer saved = SavedRecord();
    EXPECT_FALSE(saved.isNewPlayer);
    EXPECT_EQ(saved.headIcon, "TX_NvZJ01_MoMoDa");
    ASSERT_EQ(saved.petList.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        const AuditPet& pet = saved.petList[i];
        EXPECT_EQ(std::tuple(pet.cardid, pet.level, pet.isGoFight, pet.fightPos), std::tuple(i, 3, true, i));
    }
    EXPECT_EQ(saved.workList.size(), 2U);
    EXPECT_EQ(saved.fightTowerData.fightChapterDataList.size(), 2U);  // 25 rows make two whole chapters.
    ASSERT_EQ(saved.mailList.size(), 2U);
    EXPECT_EQ(saved.mailList[1].rewards[0].Num, 88);

    Restart();
    shown.clear();
    session->Login();
    EXPECT_THAT(shown, ElementsAre("hub"));
    EXPECT_EQ(Player().name, "Ann");
}

TEST_F(AuditGameTest, ARecordThatNamesNoAccountIsStillTheOneOfItsFile) {
    MakeFolders(Store().GetPlayerDataSaveDir("10000"));
    // The record has no account key, so the login must fill it in from the account the file
    // belongs to; the save below depends on it to come back to this file.
    WriteFile(Store().GetPlayerDataSavePath("10000"), R"({"isNewPlayer":false,"name":"Ann","gold":5})");
    session->Login();
    EXPECT_EQ(Player().account, "10000");
    Player().gold = 6;
    Store().SaveMyPlayer();
    EXPECT_EQ(SavedRecord().gold, 6);
}

TEST_F(AuditGameTest, TheSaveFileListsItsKeysInTheirOrder) {
    NewRole();
    const std::string text = ReadFile(Store().GetPlayerDataSavePath("10000"));
    size_t last = 0;
    for (const char* key : {"name",
                            "isNewPlayer",
                            "account",
                            "nickName",
                            "sex",
                            "level",
                            "hp",
                            "exp",
                            "maxExp",
                            "gold",
                            "diamonds",
                            "energy",
                            "headIcon",
                            "lastEnemyId",
                            "maxEnemyId",
                            "roleId",
                            "isBuyWhiteCard",
                            "isBuyYellowCard",
                            "isBuyTrainingCard",
                            "isBuyGrowCard",
                            "signDate",
                            "signProgress",
                            "sendWhiteCardRewardDate",
                            "sendYellowCardDate",
                            "sendTrainingCardDate",
                            "PlayerIntAttr_PlateauTop",
                            "PlayerIntAttr_PlateauChallengeCount",
                            "yesterdayDate",
                            "petList",
                            "workList",
                            "mailList",
                            "EquipList",
                            "fightTowerData"}) {
        // Searching from the last hit makes a key that comes too early fail. The quotes keep exp
        // from matching inside maxExp.
        const size_t at = text.find(fmt::format("\"{}\":", key), last);
        ASSERT_NE(at, std::string::npos) << key;
        last = at;
    }
    EXPECT_EQ(text.substr(0, 9), R"({"name":")");
    EXPECT_NE(text.find(R"({"cardid":0,"level":3,"isGoFight":true,"fightPos":0})"), std::string::npos);
    EXPECT_NE(text.find(R"({"Stars":0,"Clear":false,"enemyHP":)"), std::string::npos);
}

TEST_F(AuditGameTest, AnOlderSaveIsFilledUpAndGetsTheNewChapters) {
    NewRole();
    Player().fightTowerData.fightChapterDataList.resize(1);
    Player().workList.clear();
    Store().SaveMyPlayer();
    std::string text = ReadFile(Store().GetPlayerDataSavePath("10000"));
    // Takes out the nine characters of the hp entry with its comma, so the text stays valid JSON
    // that merely lacks a key.
    text.replace(text.find(R"("hp":100,)"), 9, "");
    WriteFile(Store().GetPlayerDataSavePath("10000"), text);

    Restart();
    session->Login();
    EXPECT_EQ(Player().hp, 100);
    EXPECT_EQ(Player().fightTowerData.fightChapterDataList.size(), 2U);
    EXPECT_EQ(Player().fightTowerData.fightChapterDataList[1].ChapterID, 1);
    EXPECT_EQ(Player().workList.size(), 2U);
}

TEST_F(AuditGameTest, ADamagedSaveIsKeptBesideAndThePlayerStartsAnew) {
    NewRole();
    const std::string path = Store().GetPlayerDataSavePath("10000");
    // The text breaks off before the value of gold, so it does not parse.
    WriteFile(path, R"({"name":"Ann","gold":)");
    Restart();
    session->Login();
    EXPECT_THAT(shown, ElementsAre("create"));
    EXPECT_EQ(ReadFile(path + ".damaged"), R"({"name":"Ann","gold":)");
    EXPECT_EQ(log.Take(LogType::Error, "cannot be read"), 1);
}

TEST_F(AuditGameTest, MonthlyCardsMailOncePerDayOfEntry) {
    NewRole();
    Player().isBuyTrainingCard = true;
    session->EnterGame();
    session->EnterGame();
    // Two mails of the new role and one for the card; the second entry on the same day added none.
    ASSERT_EQ(Player().mailList.size(), 3U);
    EXPECT_EQ(Player().mailList[2].rewards[0].Num, 88);
    PassTime(86400);
    session->EnterGame();
    EXPECT_EQ(Player().mailList.size(), 4U);
}

TEST_F(AuditGameTest, TheDailyResetRestoresTriesAndClearsRoundsButKeepsStars) {
    NewRole();
    // This refers to a round inside the record and is read again after the reset, which works only
    // while the reset changes the rounds in place.
    FightTowerRoundData& round = *Player().GetFightTowerData(1, 9);
    round = {.Stars = 2, .Clear = true, .enemyHP = 0, .enemyTotalHP = 50};
    Player().PlayerIntAttr_PlateauChallengeCount = 3;
    session->EnterGame();
    EXPECT_EQ(Player().PlayerIntAttr_PlateauChallengeCount, 3);  // Not on the same day.
    PassTime(86400);
    session->EnterGame();
    EXPECT_EQ(Player().PlayerIntAttr_PlateauChallengeCount, 10);
    EXPECT_EQ(std::tuple(round.Stars, round.Clear), std::tuple(2, false));
    // Two chapters exist, 0 and 1, so chapter 2 and round -1 both give null.
    EXPECT_EQ(Player().GetFightTowerData(2, 0), nullptr);
    EXPECT_EQ(Player().GetFightTowerData(0, -1), nullptr);
}

TEST_F(AuditGameTest, ABoughtMonthlyCardIsCreditedAndMailsAtOnceInOneSave) {
    NewRole();
    const int diamonds = Player().diamonds;
    Store().PurchaseSuccess(2);
    // The test saves nothing itself, so the flag, the diamonds, the mail and its date must all
    // have been written by the purchase.
    const MyPlayer saved = SavedRecord();
    EXPECT_TRUE(saved.isBuyYellowCard);
    EXPECT_EQ(saved.diamonds, diamonds + 228);
    EXPECT_EQ(saved.mailList.back().rewards[0].Num, 328);
    EXPECT_EQ(saved.sendYellowCardDate, PlayerStore::Today());
    EXPECT_THAT(shown, ElementsAre("cards", "items 1"));

    shown.clear();
    Store().PurchaseSuccess(7);  // No such row.
    EXPECT_TRUE(shown.empty());
}

TEST_F(AuditGameTest, MilestonesPayTheirEntryOrTheFirst) {
    NewRole();
    // Gold is paid at multiples of 5 and picked by level / 5: level 5 takes entry 1 and gets 20,
    // level 10 takes entry 2 and gets 30. Level 15 would need entry 3, which falls back to the
    // first and its 10.
    const std::vector<std::pair<int, int>> cases = {{0, 10}, {1, 0}, {4, 0}, {5, 20}, {10, 30}, {15, 10}};
    for (auto [level, gold] : cases) {
        Player().gold = 0;
        Store().LevelHasChanged(level);
        EXPECT_EQ(Player().gold, gold) << level;
    }
    // A spacing of 0 cannot divide a level, so the call has to log an error instead.
    tables.milestoneLevel = 0;
    Store().LevelHasChanged(0);
    EXPECT_EQ(log.Take(LogType::Error, "里程碑"), 1);
}

TEST_F(AuditGameTest, ExperienceRaisesOneLevelAGrantAndTheFundMails288) {
    NewRole();
    ResourceTool& tool = Store().Resources();
    Player().isBuyGrowCard = true;
    tool.AddResource(Player(), ResourceTypeEnum::Currency, 2, 250);
    // Level 1 needs 100, so a grant of 250 leaves 150 towards the 1100 of level 2. The next 1000
    // make 1150, which leaves 50 at level 3.
    EXPECT_EQ(std::tuple(Player().level, Player().exp, Player().maxExp), std::tuple(2, 150, 1100));
    tool.AddResource(Player(), ResourceTypeEnum::Currency, 2, 1000);
    EXPECT_EQ(std::tuple(Player().level, Player().exp, Player().maxExp), std::tuple(3, 50, 2100));
    EXPECT_EQ(Player().mailList.back().rewards[0].Num, 288);
    EXPECT_EQ(Player().mailList.size(), 4U);
}

TEST_F(AuditGameTest, PaymentsStopAtTheBalanceAndAmountsDoNotWrap) {
    NewRole();
    ResourceTool& tool = Store().Resources();
    Player().gold = 500;
    EXPECT_TRUE(tool.SubResource(Player(), ResourceTypeEnum::Currency, 0, 500));
    EXPECT_FALSE(tool.SubResource(Player(), ResourceTypeEnum::Currency, 0, 1));
    EXPECT_EQ(Player().gold, 0);
    EXPECT_THAT(shown, ElementsAre("notEnough"));

    // Five below the limit, a grant of 100 would overflow an int, so the balance stops at the
    // limit.
    Player().diamonds = std::numeric_limits<int>::max() - 5;
    tool.AddResource(Player(), ResourceTypeEnum::Currency, 1, 100);
    EXPECT_EQ(Player().diamonds, std::numeric_limits<int>::max());

    EXPECT_TRUE(tool.SubResource(Player(), ResourceTypeEnum::Card, 0, 1));
    EXPECT_EQ(SavedRecord().diamonds, std::numeric_limits<int>::max());
}

TEST_F(AuditGameTest, EquipmentGrantsStackAndKeepTheirLevel) {
    NewRole();
    ResourceTool& tool = Store().Resources();
    tool.AddResource(Player(), ResourceTypeEnum::Equip, 3, 1);
    tool.AddResource(Player(), ResourceTypeEnum::Equip, 3, 1);
    ASSERT_EQ(Player().EquipList.size(), 1U);
    // The reference stays valid across the third grant because that raises the count of this entry
    // and does not add another to the list.
    AuditEquip& equip = Player().EquipList[0];
    EXPECT_EQ(std::tuple(equip.zbCount, equip.zbLV, equip.gofightCount), std::tuple(2, 1, 0));
    equip.zbLV = 4;
    equip.gofightCount = 1;
    tool.AddResource(Player(), ResourceTypeEnum::Equip, 3, 1);
    EXPECT_EQ(std::tuple(equip.zbCount, equip.zbLV, equip.gofightCount), std::tuple(3, 4, 1));
}

TEST_F(AuditGameTest, AnAccountFromOutsideStaysInItsFolder) {
    session->account = "../../x";
    session->Login();
    // Dots and slashes are percent-encoded, so the account becomes one folder name and not a path
    // that climbs two levels up.
    EXPECT_TRUE(FileExists(Home("helvon/PlayerInfos/%2E%2E%2F%2E%2E%2Fx/ACCOUNT.data")));
}

}  // namespace
}  // namespace helvon::DrovicGame
