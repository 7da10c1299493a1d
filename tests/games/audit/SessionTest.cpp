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

// An answer names no order: it is for the row sent last. A success credits that row once; a failure credits nothing,
// keeps the row, and tells the recharge list with the answer's text.
TEST_F(AuditGameTest, ASuccessCreditsTheRowSentLastOnceAndAFailureKeepsIt) {
    NewRole();
    std::vector<std::string> results;
    Store().feedback.rechargeResult = [&](bool succeeded, const std::string& answer) {
        results.push_back(succeeded ? "ok" : answer);
    };
    const int diamonds = Player().diamonds;
    session->ReceiveMsgFromSDK(Answer(6, 1));
    EXPECT_EQ(Player().diamonds, diamonds);
    session->SendPurchase(5);
    shown.clear();
    session->SendPurchase(6);
    EXPECT_TRUE(shown.empty());
    session->ReceiveMsgFromSDK(Answer(6, 1));
    session->ReceiveMsgFromSDK(Answer(6, 1));
    EXPECT_EQ(Player().diamonds, diamonds + 628);

    session->SendPurchase(5);
    session->ReceiveMsgFromSDK(Answer(6, 2));
    session->ReceiveMsgFromSDK(Answer(6, 1).replace(0, 1, "["));  // Not an answer at all.
    session->ReceiveMsgFromSDK(R"({"enSDKOperateType":"six","enSDKOperateResult":"1"})");
    EXPECT_EQ(Player().diamonds, diamonds + 628);
    session->ReceiveMsgFromSDK(Answer(6, 1));  // The payment, after a failure.
    EXPECT_EQ(Player().diamonds, diamonds + 628 + 528);
    EXPECT_THAT(results, ElementsAre("ok", "ok", "ok", Answer(6, 2), "ok"));
    EXPECT_EQ(SavedRecord().diamonds, diamonds + 628 + 528);

    session->SendPurchase(1);  // The monthly card.
    session->ReceiveMsgFromSDK(Answer(6, 1));
    EXPECT_TRUE(SavedRecord().isBuyWhiteCard);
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
