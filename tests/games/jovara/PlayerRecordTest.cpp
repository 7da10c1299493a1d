/*
 * Checks how a player record is created, loaded, reset and paid into, down to the JSON file on
 * disk. The fixture gives JovaraManager five things to sell, collects in sent what SendPurchase
 * passes to the platform, and plays the platform's reply with Answer. In between, the manager
 * remembers the purchase sent last, so the order of sends and answers decides what is paid out.
 * Saved reads the file again, so a change made only in memory does not pass.
 */
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "games/jovara/economy/ResourceTool.h"
#include "games/jovara/record/JovaraManager.h"
#include "games/jovara/record/PlayerManager.h"
#include "platform/Preferences.h"
#include "platform/sdk/Activity.h"
#include "shell/sdk/SDKManager.h"
#include "support/HomeTest.h"

namespace helvon::jovara {
namespace {

using testing::HasSubstr;

class PlayerRecord : public HomeTest {
protected:
    PlayerRecord() {
        game->rechargeConfList = {Row("card1", 1, 60), Row("card2", 2, 180), Row("card3", 3, 300), Row("pack1", 4, 100),
                                  Row("pack2", 5, 550)};
    }

    static JovaraRechargeConf Row(const char* code, int number, int diamonds) {
        JovaraRechargeConf row;
        row.IOSOrderId = code;
        row.OrderNo = number;
        row.Diamond = diamonds;
        return row;
    }

    MyPlayer Saved(const std::string& account = "10000") const {
        return FromJson<MyPlayer>(ReadFile(PlayerManager::GetPlayerDataSavePath(account)));
    }
    void Answer(int operation, int result) const {
        game->ReceiveMsgFromSDK(
            fmt::format(R"({{"enSDKOperateType":"{}","enSDKOperateResult":"{}"}})", operation, result));
    }

    Ref<SDKManager> bridge = Make<SDKManager>();
    Ref<PlayerManager> players = Make<PlayerManager>();
    Ref<JovaraManager> game = Make<JovaraManager>();
    // sent is declared before tap, and members are destroyed in reverse order, so the list
    // outlives the subscription that writes to it.
    std::vector<std::string> sent;
    Subscription tap =
        Activity::Current().requested.Subscribe([this](const std::string& json) { sent.push_back(json); });
};

TEST_F(PlayerRecord, AFirstStartSavesTheGuestAtOnceAndStartsTheTutorial) {
    Step();
    EXPECT_EQ(game->account, "10000");
    EXPECT_TRUE(FileExists(Home("helvon/JovaraPlayerInfos/10000/ACCOUNT.data")));
    const MyPlayer saved = Saved();
    EXPECT_EQ(saved.HP, 5);
    EXPECT_EQ(saved.LeftPropCount, 20);
    EXPECT_EQ(saved.IsGuild, 1);
    EXPECT_EQ(players->GetPlayer().LoginDateString, "10000_2027-01-04");
    // Pins the names and the order of the fields at both ends of the save file, odd spellings
    // included; a field renamed or moved there fails here.
    EXPECT_THAT(ToJson(saved),
                testing::StartsWith(R"({"account":"10000","diamonds":0,"rvitalizer":0,"hammer":0,"life":5,)"));
    EXPECT_THAT(ToJson(saved),
                testing::EndsWith(R"("IsGetReviveReward":0,"LoginDateString":"10000_2027-01-04","IsGuild":1})"));
}

TEST_F(PlayerRecord, AnEndedGameLoadsAsANewOneWithTheEconomyKeptAndANewAccountTakesNoneOfIt) {
    MyPlayer ended;
    ended.account = "ann";
    // No hearts and no revives left mark the game as over. Loading then resets what belongs to one
    // game, such as Score, HP and the board, and keeps HighScore and the goods.
    ended.HP = 0;
    ended.LeftReviveCount = 0;
    ended.LeftPropCount = 3;
    ended.Score = 420;
    ended.HighScore = 900;
    ended.hammer = 7;
    ended.ChessInfos = "1|2";
    WriteFile(PlayerManager::GetPlayerDataSavePath("ann"), ToJson(ended));
    const MyPlayer& loaded = players->LoadPlayer("ann");
    EXPECT_EQ(loaded.Score, 0);
    EXPECT_EQ(loaded.HP, 5);
    EXPECT_EQ(loaded.ChessInfos, "");
    EXPECT_EQ(loaded.LeftReviveCount, 2);
    EXPECT_EQ(loaded.LeftPropCount, 20);
    EXPECT_EQ(loaded.HighScore, 900);
    EXPECT_EQ(loaded.hammer, 7);

    // An account signed in next, without a file, starts from the scene's record, not from Ann's goods.
    const MyPlayer& fresh = players->LoadPlayer("bob");
    EXPECT_EQ(std::tuple(fresh.account, fresh.hammer, fresh.HighScore, fresh.life), std::tuple("bob", 0, 0, 5));
    EXPECT_EQ(Saved("bob").hammer, 0);
}

TEST_F(PlayerRecord, APurchaseReachesTheFileWithItsCardDiamondsAndTotal) {
    Step();
    int raised = 0;
    Subscription counting = players->OnPurchaseSuccessEvents.Subscribe([&] { ++raised; });
    int saves = 0;
    Subscription changes = ResourceTool::Instance().ResourceChangeEvent.Subscribe([&](ResourceTypeEnum) { ++saves; });

    // Number 2 is card2: 180 diamonds, counted in the recharge total as well, and a card that runs
    // 30 days from 4 January.
    game->SendPurchase(2);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_THAT(sent[0],
                HasSubstr(R"("playerId":"10000","productID":"org.helvon.sample.card2","extra1":"","extra2":")"));
    EXPECT_THAT(sent[0], HasSubstr("1_2\"}"));
    Answer(6, 1);
    const MyPlayer saved = Saved();
    EXPECT_TRUE(saved.isBuyYinYueCard);
    EXPECT_EQ(saved.yinYueCardMaturityTime, (DateTime{2027, 2, 3}.ToSeconds()));
    EXPECT_EQ(saved.diamonds, 180);
    EXPECT_EQ(saved.rechargeDiamonds, 180);
    EXPECT_EQ(raised, 1);

    // The answer is for the purchase sent last, and a failure leaves it to the payment that may follow.
    game->SendPurchase(3);
    game->SendPurchase(5);
    EXPECT_EQ(sent.size(), 3);
    // Number 5 has replaced number 3. The failed answer pays nothing but keeps number 5 waiting,
    // the next answer pays its 550 on top of the 180, and the last one finds nothing to pay. That
    // leaves 730 and no card set.
    Answer(6, 2);
    EXPECT_EQ(raised, 1);
    Answer(6, 1);
    Answer(6, 1);
    EXPECT_EQ(Saved().diamonds, 730);
    EXPECT_EQ(Saved().rechargeDiamonds, 730);
    EXPECT_FALSE(Saved().isBuyTongYueCard || Saved().isBuyJinYueCard);
    EXPECT_EQ(raised, 2);
}

TEST_F(PlayerRecord, OnlyThePelkoEditionSellsAndAnIdOutsideTheListSendsNothing) {
    Step();
    // No row has number 9, so this call stops on the id alone. Row 4 exists, so the second call
    // stops only because of the changed edition. Neither may leave an order id behind.
    game->SendPurchase(9);
    SDKManager::State().mSDKType.Set(SDKManager::GetBundleID(), "enSDKType_Sarvo");
    game->SendPurchase(4);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Preferences::GetString("orderid"), "");
}

}  // namespace
}  // namespace helvon::jovara
