/*
 * Drives the player record of the nibbet game from login through purchases, gifts and handbook
 * changes, on a home folder that lasts for one test. Most tests load an account first, which fills
 * the manager's current record, then change it through the managers or directly. Results are
 * checked twice where it matters: in memory through the fixture's reference, and on disk by
 * parsing the save file again. Time moves only where a test passes it, so dates, card deadlines
 * and daily gifts can be stepped through exactly.
 */
#include "games/nibbet/record/PlayerManager.h"

#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Time.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/panels/PropBuyPanel.h"
#include "games/nibbet/record/AduitGameMgr.h"
#include "games/nibbet/record/NibbetManager.h"
#include "games/nibbet/record/ResourceTool.h"
#include "shell/sdk/BuiltInGame.h"
#include "shell/text/ZuTranslator.h"
#include "support/AppTest.h"
#include "support/WorldTest.h"

namespace helvon::nibbet {
namespace {

using testing::ElementsAre;

class NibbetRecordTest : public WorldTest {
protected:
    // The body runs after the members are built, so the temporary folder already exists when its
    // path goes into the settings. The save paths used by the tests depend on this.
    NibbetRecordTest() { Settings::Install(TestSettings(home.Path())); }

    // Reads the file afresh, so a change that was made in memory but not saved shows up as a
    // difference from the fixture's record.
    PlayerInfo Saved(const std::string& account = "10000") const {
        return FromJson<PlayerInfo>(ReadFile(PlayerManager::GetPlayerDataSavePath(account)));
    }

    TemporaryFolder home;
    Ref<PlayerManager> players = Make<PlayerManager>("Players");
    // Bound once to the manager's own record, so it shows whatever the latest load put there. It
    // must stay declared after the manager it is taken from.
    PlayerInfo& player = players->currentPlayer;
};

TEST_F(NibbetRecordTest, AFirstLoginMakesTheRecordAndSavesItInTheFieldOrder) {
    players->LoadPlayer("10000");
    EXPECT_EQ(player.ActionForce, 10);
    EXPECT_EQ(player.LeftPropCount, 20);
    EXPECT_EQ(player.AtlasList, "1|1|0|0|0|0|1|0|0");
    EXPECT_EQ(player.FundList, "0|0|0|0|0|0|0|0|0");
    const std::string text = ReadFile(PlayerManager::GetPlayerDataSavePath("10000"));
    // The start and the end of the text together pin the order in which the fields are written; a
    // reordered struct would fail here even though it still parses.
    EXPECT_THAT(text, testing::StartsWith(R"({"PlayerAccount":"10000","Diamonds":0,"Coins":0,"Stick":0,)"));
    EXPECT_THAT(text, testing::EndsWith(R"("PurchaseWeeding":0,"PurchaseHarvest":0})"));
    // Dots and slashes in an account name are percent-encoded, so "../x" becomes one folder name
    // and cannot climb out of the folder of records.
    EXPECT_EQ(PlayerManager::GetPlayerDataSaveDir("../x"), home / "helvon/NibbetPlayerInfos/%2E%2E%2Fx");
}

// A record with no ActionForce left stands for a finished game. Loading it clears what belongs to
// that game (score, board, opened sizes) and refills ActionForce to 10, while the high score and
// the coins carry over.
TEST_F(NibbetRecordTest, AnEndedGameLoadsAsANewOneAndADamagedSaveIsKeptBeside) {
    PlayerInfo ended;
    ended.PlayerAccount = "a";
    ended.Score = 500;
    ended.HighScore = 900;
    ended.Coins = 7;
    ended.ActionForce = 0;
    ended.ChessInfos = "1,1";
    ended.IsOpen55Chess = ended.IsOpen66Chess = 1;
    MakeFolders(PlayerManager::GetPlayerDataSaveDir("a"));
    WriteFile(PlayerManager::GetPlayerDataSavePath("a"), ToJson(ended));
    players->LoadPlayer("a");
    EXPECT_EQ(player.Score, 0);
    EXPECT_EQ(player.ActionForce, 10);
    EXPECT_EQ(player.ChessInfos, "");
    EXPECT_EQ(player.IsOpen55Chess + player.IsOpen66Chess, 0);
    EXPECT_EQ(player.HighScore, 900);
    EXPECT_EQ(player.Coins, 7);

    // A text cut off in the middle, as an interrupted write would leave it. The account had 7
    // coins before, so a 0 after loading shows that nothing of the earlier record leaks in.
    WriteFile(PlayerManager::GetPlayerDataSavePath("a"), R"({"Coins":)");
    players->LoadPlayer("a");
    EXPECT_EQ(player.Coins, 0);  // A new record starts from the scene's values, not from another record.
    EXPECT_EQ(ReadFile(PlayerManager::GetPlayerDataSavePath("a") + ".damaged"), R"({"Coins":)");
    EXPECT_EQ(log.Take(LogType::Error, "cannot be read"), 1);

    player.FundList = "1|x";  // A damaged flag list counts as its first numbers.
    // Asking also rewrites the field: the short list becomes nine zeros, and its leading 1 is not
    // kept.
    EXPECT_FALSE(players->IsFundStatus(1));
    EXPECT_EQ(player.FundList, "0|0|0|0|0|0|0|0|0");
}

// The file's account decides, not the name inside it. If the inner name were taken over, the next
// save would go to the other account's file and leave this one stale.
TEST_F(NibbetRecordTest, ARecordThatNamesNoAccountOrAnotherIsStillTheOneOfItsFile) {
    for (const char* named : {R"({"Coins":5})", R"({"PlayerAccount":"other","Coins":5})"}) {
        SCOPED_TRACE(named);
        MakeFolders(PlayerManager::GetPlayerDataSaveDir("b"));
        WriteFile(PlayerManager::GetPlayerDataSavePath("b"), named);
        players->LoadPlayer("b");
        EXPECT_EQ(player.PlayerAccount, "b");
        player.Coins = 6;
        players->SavePlayer();
        EXPECT_EQ(Saved("b").Coins, 6);
        EXPECT_FALSE(FileExists(PlayerManager::GetPlayerDataSavePath("other")));
    }
}

TEST_F(NibbetRecordTest, PropsSellTwentyTimesAGameAndARefusedPurchaseCounts) {
    const Ref<NibbetManager> manager = Make<NibbetManager>("Game");
    players->LoadPlayer("10000");
    // Enough for 19 purchases at 50000. The 20th is refused for want of coins but still uses up a
    // sale, and the 21st meets the cap of 20 and is not counted, which gives 19 props against a
    // count of 20.
    player.Coins = 19 * 50000;
    for (int i = 0; i < 21; ++i) manager->PurchaseProp(PropTypeEnum::Insecticide, 1, PropTypeEnum::Gold, 50000);
    EXPECT_EQ(player.Insecticide, 19);
    EXPECT_EQ(player.Coins, 0);
    EXPECT_EQ(player.PurchaseInsecticide, 20);
    EXPECT_EQ(Saved().Insecticide, 19);
    // Gold batches have no cap, and no amount wraps round.
    player.Diamonds = 1000;
    // Adding 10000 here would pass the largest int, and signed overflow is undefined in C++. The
    // sum has to stop at the limit, while the full price of 100 diamonds is still taken.
    player.Coins = std::numeric_limits<int>::max() - 5;
    manager->PurchaseProp(PropTypeEnum::Gold, 10000, PropTypeEnum::Diamond, 100);
    EXPECT_EQ(player.Coins, std::numeric_limits<int>::max());
    EXPECT_EQ(player.Diamonds, 900);
    // The count of sales belongs to one game, so resetting the record opens the cap again.
    players->ResetPlayerInfo();
    EXPECT_EQ(player.PurchaseInsecticide, 0);
}

TEST_F(NibbetRecordTest, TheQuantityOfAPropPurchaseKeepsItsAmountAndPriceWithinTheCounters) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    for (const PropInfo& row : GameConfig::PropInfoList()) {
        // The limit must hold for the amount and for the price, so the larger of the two decides.
        // With 10000 pieces for 100, it would be 214748, because 214749 times 10000 is 2147490000,
        // just above the largest int.
        const int most = PropBuyPanel::MaxQuantity(row);
        // The products are formed in 64 bits; in int, the overflow being tested for would spoil
        // the comparison itself.
        EXPECT_LE(int64_t{most} * row.PropCount, kLargest) << row.PropIndex;
        EXPECT_LE(int64_t{most} * static_cast<int>(row.PropPrice), kLargest) << row.PropIndex;
        EXPECT_GT(int64_t{most + 1} * std::max(row.PropCount, static_cast<int>(row.PropPrice)), kLargest)
            << row.PropIndex;
    }
}

TEST_F(NibbetRecordTest, PurchasesCreditTheirOwnDiamondsAndReachTheDiskWhole) {
    players->LoadPlayer("10000");
    players->RechargeSuccess(GameConfig::RechargeActivityList()[0]);
    players->RechargeSuccess(GameConfig::ShopInfoList()[12]);
    players->RechargeSuccess(GameConfig::FundRechargeInfoList()[0]);
    // One purchase from each of three lists: 120, 120 and 540 make 780, and the running total of
    // recharged diamonds on disk must agree.
    EXPECT_EQ(player.Diamonds, 120 + 120 + 540);
    EXPECT_EQ(Saved().RechargeDiamond, 780);

    const int64_t now = Time::UnixSeconds();
    players->RechargeSuccess(GameConfig::MonthCardList()[0]);
    // The deadline is stored as Unix seconds, two days of 86400 seconds after the purchase.
    EXPECT_EQ(Saved().SliverMonthCardDeadlineTime, now + 2 * 86400);
    EXPECT_EQ(player.Diamonds, 780);  // A card gives nothing at once.
    EXPECT_EQ(PlayerManager::GetMonthCardRemainTime(player.SliverMonthCardDeadlineTime), 2);
    // Remaining days are whole days rounded down: one second later 172799 seconds are left, which
    // is 1 day and no longer 2.
    PassTime(1);
    EXPECT_EQ(PlayerManager::GetMonthCardRemainTime(player.SliverMonthCardDeadlineTime), 1);

    players->ClaimMonthCard(GameConfig::MonthCardList()[0]);
    EXPECT_EQ(player.Coins, 2005);
    EXPECT_EQ(Saved().LastClaimSliverMonthCardDate, PlayerManager::Today());
    EXPECT_TRUE(
        PlayerManager::IsClaimMonthCardReward(player.SliverMonthCardDeadlineTime, player.LastClaimSliverMonthCardDate));
    // Together with the second passed above, this ends one second after the deadline. Today's date
    // is then given as the claim date, so only the expired deadline can make the claimed check
    // false.
    PassTime(2 * 86400);
    EXPECT_FALSE(PlayerManager::IsMonthCardDeadline(player.SliverMonthCardDeadlineTime));
    EXPECT_FALSE(PlayerManager::IsClaimMonthCardReward(player.SliverMonthCardDeadlineTime, PlayerManager::Today()));
    // Deadlines at the ends of their range, as a damaged save may hold them.
    EXPECT_EQ(PlayerManager::GetMonthCardRemainTime(std::numeric_limits<int64_t>::min()), 0);
    // The largest deadline is about 1.07e14 days away, more than 32 bits hold, so a narrowed day
    // count could come out as zero or negative.
    EXPECT_GT(PlayerManager::GetMonthCardRemainTime(std::numeric_limits<int64_t>::max()), 0);
}

TEST_F(NibbetRecordTest, TheSdksAnswerReachesTheGameThroughItsForwarderAndOnlySuccessCredits) {
    const Ref<NibbetManager> manager = Make<NibbetManager>("Game");
    Make<AduitGameMgr>("Forwarder");
    players->LoadPlayer("10000");
    // Builds the message the SDK would send, with only the result code varying; the doubled braces
    // are how fmt writes a single one.
    const auto answer = [](const char* result) {
        BuiltInGame::Current().ReceiveMsgFromSDK(fmt::format(
            R"({{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"6","enSDKOperateResult":"{}"}})", result));
    };
    manager->SendPurchase(&GameConfig::ShopInfoList()[1]);
    // A refused payment credits nothing. The successes that follow come without a second
    // SendPurchase, so they can only be paid from the offer remembered here.
    answer("2");
    EXPECT_EQ(player.Diamonds, 0);
    answer("1");  // The offer stayed remembered.
    answer("1");
    EXPECT_EQ(player.Diamonds, 360);
    EXPECT_EQ(Saved().RechargeDiamond, 360);
}

TEST_F(NibbetRecordTest, TheDailyGiftComesOnceADateAndTheEventOnce) {
    players->LoadPlayer("10000");
    struct Gift {
        int diamonds, coins, stick, weeding, insecticide, harvest;
    };
    // Sunday first, as the week's table runs.
    const Gift week[] = {{100, 20000, 2, 0, 0, 0}, {0, 20000, 2, 0, 0, 0}, {0, 20000, 0, 2, 0, 0},
                         {0, 20000, 0, 0, 2, 0},   {0, 20000, 0, 0, 0, 1}, {0, 30000, 0, 0, 0, 0},
                         {100, 20000, 0, 0, 0, 0}};
    // Seven dates in a row meet each row of the table once, whichever weekday the clock starts on.
    for (int day = 0; day < 7; ++day) {
        // A copy, not a reference, so that the differences below measure this day's gift alone.
        const PlayerInfo before = player;
        const Gift& gift = week[Time::Now().DayOfWeek()];
        players->WalfareReward();
        // The second call on the same date must add nothing; otherwise each difference would be
        // double the table's value.
        players->WalfareReward();
        EXPECT_EQ(player.Diamonds - before.Diamonds, gift.diamonds) << day;
        EXPECT_EQ(player.Coins - before.Coins, gift.coins) << day;
        EXPECT_EQ(player.Stick - before.Stick, gift.stick) << day;
        EXPECT_EQ(player.Weeding - before.Weeding, gift.weeding) << day;
        EXPECT_EQ(player.Insecticide - before.Insecticide, gift.insecticide) << day;
        EXPECT_EQ(player.Harvest - before.Harvest, gift.harvest) << day;
        EXPECT_EQ(Saved().WalfareClaimStatus, "Walfare_" + PlayerManager::Today());
        PassTime(86400);
    }

    // Activities are numbered from 1 while the list is indexed from 0, so number 2 is entry 1 and
    // the middle flag of "0|1|0".
    EXPECT_FALSE(players->IsActivityStatus(2));
    players->ClaimActivityReward(GameConfig::RechargeActivityList()[1]);
    EXPECT_EQ(Saved().ActivityClaimStatus, "0|1|0");
    // The week's gifts already gave 2 Weeding, on the Tuesday row, so the event's own share is 5.
    EXPECT_EQ(Saved().Weeding - 2, 5);
}

TEST_F(NibbetRecordTest, LongChainsUnlockTheHandbookAndTheBestCropIsTheFirstLargest) {
    players->LoadPlayer("10000");
    // Checks both sides of the limit: a chain of 7 leaves the handbook entry locked and one of 8
    // opens it.
    players->ChangeAtlasStatus(AtlasType::Crow, 7);
    EXPECT_FALSE(players->IsAtlasStatus(AtlasType::Salamander));
    players->ChangeAtlasStatus(AtlasType::Crow, 8);
    players->ChangeAtlasStatus(AtlasType::Dagger, 5);
    // Against the first-login list "1|1|0|0|0|0|1|0|0", the two successful chains turn on the
    // fifth and eighth flags and leave the others alone.
    EXPECT_EQ(player.AtlasList, "1|1|0|0|1|0|1|1|0");

    EXPECT_THAT(players->GetHighCrop(), testing::EndsWith(": None"));
    // Both crops stand at 5, so the name that appears shows how a tie is settled: the earlier one
    // stays, and a later crop needs a strictly larger count, as Orange does with 6.
    player.Carrot = player.Pepper = 5;
    EXPECT_EQ(players->GetHighCrop(),
              ZuTranslator::GetTranslateContent(10334) + ": " + PlayerManager::GetAtlasName(2) + "x5");
    player.Orange = 6;
    EXPECT_THAT(players->GetHighCrop(), testing::EndsWith(PlayerManager::GetAtlasName(5) + "x6"));
    EXPECT_EQ(NibbetManager::ListToString({}), "");
    // The result has to be tested before it is dereferenced, since a text may yield no list at
    // all.
    EXPECT_THAT(*NibbetManager::StringToList("1|0|2"), ElementsAre(1, 0, 2));
    EXPECT_FALSE(NibbetManager::StringToList(""));
}

}  // namespace
}  // namespace helvon::nibbet
