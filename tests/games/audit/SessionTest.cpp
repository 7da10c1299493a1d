#include "engine/core/Strings.h"
#include "shell/sdk/SDKManager.h"
#include "support/AuditGameTest.h"

namespace helvon::DrovicGame {
namespace {

using testing::ElementsAre;

std::string Answer(int operation, int result) {
    return fmt::format(R"({{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"{}","enSDKOperateResult":"{}"}})",
                       operation, result);
}

TEST_F(AuditGameTest, APurchaseAnswerCreditsTheRowLastSentAndARefusalNothing) {
    NewRole();
    std::vector<std::string> results;
    Store().feedback.rechargeResult = [&](bool succeeded, const std::string& answer) {
        results.push_back(succeeded ? "ok" : answer);
    };
    const int diamonds = Player().diamonds;
    session->SendPurchase(5);
    session->SendPurchase(6);
    session->ReceiveMsgFromSDK(Answer(6, 1));
    EXPECT_EQ(Player().diamonds, diamonds + 628);
    session->ReceiveMsgFromSDK(Answer(6, 2));
    session->ReceiveMsgFromSDK(Answer(6, 1).replace(0, 1, "["));  // Not an answer at all.
    session->ReceiveMsgFromSDK(R"({"enSDKOperateType":"six","enSDKOperateResult":"1"})");
    EXPECT_EQ(Player().diamonds, diamonds + 628);
    EXPECT_THAT(results, ElementsAre("ok", Answer(6, 2)));
    EXPECT_EQ(SavedRecord().diamonds, diamonds + 628);
}

TEST_F(AuditGameTest, TheFirstLoginAnswerSignsInItsAccountAndLaterOnesAreIgnored) {
    const std::string login =
        R"({"enSDKType":"enSDKType_Pelko","enSDKOperateType":"2","enSDKOperateResult":"1","accountid":"ann"})";
    session->ReceiveMsgFromSDK(login);
    EXPECT_EQ(session->account, "ann");
    EXPECT_TRUE(SDKManager::State().LoginSuccess);
    session->ReceiveMsgFromSDK(ReplaceAll(login, "ann", "bob"));
    EXPECT_EQ(session->account, "ann");
    EXPECT_THAT(shown, ElementsAre("create"));
}

}  // namespace
}  // namespace helvon::DrovicGame
