#include <array>
#include <functional>

#include "engine/core/Strings.h"
#include "games/audit/scene/AuditGameManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/jovara/record/JovaraManager.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/record/NibbetManager.h"
#include "platform/Preferences.h"
#include "platform/sdk/Activity.h"
#include "shell/sdk/BuiltInGame.h"
#include "shell/sdk/SDKManager.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"

namespace helvon {
namespace {

// One built-in game, whose two diamond offers are bought by number (0 and 1) through its own end of the store.
struct Seller {
    const char* name;
    const char* scene;
    std::function<bool()> isReady;
    std::function<void(int offer)> buy;
    std::array<int, 2> worth;  // The diamonds that each offer gives, as the game's content sets them.
    std::function<int()> diamonds;
    bool keepsAFailedPurchase;
};

void PrintTo(const Seller& seller, std::ostream* out) {
    *out << seller.name;
}

std::vector<brisko::PropertyInfomation> BriskoPacks() {
    std::vector<brisko::PropertyInfomation> packs;
    for (const brisko::PropertyInfomation& row : brisko::GlobalManager::Instance()->Tables().shop)
        if (row.IsRecharge() && row.id == 8) packs.push_back(row);
    return packs;
}

const Seller kSellers[] = {
    {"Audit",
     "GameScene",
     [] { return DrovicGame::AuditGameManager::Instance() != nullptr; },
     [](int offer) { DrovicGame::AuditGameManager::Instance()->SendPurchase(5 + offer); },
     {300, 680},
     [] { return DrovicGame::AuditGameManager::Instance()->Session().Player().diamonds; },
     true},
    {"Brisko",
     "BKHub",
     [] { return Player::IsVisible("Menu/Play"); },
     [](int offer) { brisko::GlobalManager::Instance()->SendPurchase(BriskoPacks().at(offer)); },
     {120, 650},
     [] { return brisko::GlobalManager::Instance()->Record().diamondsNumber; },
     false},
    {"Nibbet",
     "NibbetScene",
     [] { return Player::IsVisible("LoginPanel/Play"); },
     [](int offer) { nibbet::NibbetManager::Instance()->SendPurchase(&nibbet::GameConfig::ShopInfoList().at(offer)); },
     {60, 360},
     [] { return nibbet::PlayerManager::Instance()->currentPlayer.Diamonds; },
     true},
    {"Jovara",
     "JovaraScene",
     [] { return jovara::PlayerManager::Instance() && jovara::JovaraManager::Instance(); },
     [](int offer) { jovara::JovaraManager::Instance()->SendPurchase(4 + offer); },
     {100, 550},
     [] { return jovara::PlayerManager::Instance()->GetPlayer().diamonds; },
     true},
};

// Each game in the app, with an SDK that never answers by itself; the answers come by hand, as a store may send
// them: late, twice, or a failure before the payment.
class PurchaseAnswers : public AppTest, public testing::WithParamInterface<Seller> {
protected:
    PurchaseAnswers() {
        ChooseLanguageIn(home.Path());
        setup.settings.sdk.isAudit = true;
        setup.settings.sdk.purchase = SdkReply::Ignore;
        setup.settings.auditScene = GetParam().scene;
        Launch();
        EXPECT_TRUE(Player::WaitUntil(GetParam().isReady, 30));
        Player::Wait(1);
        tap = Activity::Current().requested.Subscribe([this](const std::string& json) {
            if (json.find("enOperateType_QV_Recharge") != std::string::npos) sent.push_back(json);
        });
    }

    static void Answer(int result) {
        BuiltInGame::Current().ReceiveMsgFromSDK(fmt::format(
            R"({{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"6","enSDKOperateResult":"{}"}})", result));
    }
    static int Orders() { return ParseInt(Preferences::GetString("orderid")).value_or(0); }

    std::vector<std::string> sent;
    Subscription tap;
};

// Every purchase is sent and becomes the one that the next success credits, once; what a failure does to it is the
// game's own.
TEST_P(PurchaseAnswers, EveryPurchaseIsSentAndASuccessCreditsTheLastOnceAndAFailureNothing) {
    const Seller& game = GetParam();
    const int diamonds = game.diamonds();
    const int orders = Orders();
    Answer(1);  // Nothing was bought.
    EXPECT_EQ(game.diamonds(), diamonds);

    game.buy(0);
    game.buy(1);  // Before the first is answered.
    EXPECT_EQ(sent.size(), 2);
    EXPECT_EQ(Orders(), orders + 2);
    Answer(1);
    EXPECT_EQ(game.diamonds(), diamonds + game.worth[1]);
    Answer(1);  // Again.
    EXPECT_EQ(game.diamonds(), diamonds + game.worth[1]);

    game.buy(0);
    Answer(2);
    EXPECT_EQ(game.diamonds(), diamonds + game.worth[1]);
    Answer(1);  // A store that reports a time-out, and then the payment.
    EXPECT_EQ(game.diamonds(), diamonds + game.worth[1] + (game.keepsAFailedPurchase ? game.worth[0] : 0));
    EXPECT_EQ(sent.size(), 3);
}

// Under an edition whose SDK no game serves nothing is sent and no order id is used up; the purchase stays remembered
// all the same.
TEST_P(PurchaseAnswers, UnderAnSdkThatTheGameDoesNotServeNothingIsSentButThePurchaseIsRemembered) {
    const Seller& game = GetParam();
    SDKManager::State().mSDKType.Set(SDKManager::GetBundleID(), "enSDKType_WQ");
    const int diamonds = game.diamonds();
    const int orders = Orders();
    game.buy(1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Orders(), orders);
    Answer(1);
    EXPECT_EQ(game.diamonds(), diamonds + game.worth[1]);
}

INSTANTIATE_TEST_SUITE_P(Games, PurchaseAnswers, testing::ValuesIn(kSellers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace helvon
