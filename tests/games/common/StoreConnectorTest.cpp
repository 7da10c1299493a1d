#include "games/common/StoreConnector.h"

#include "shell/sdk/SDKManager.h"
#include "support/HomeTest.h"

namespace helvon {
namespace {

using StoreConnectorTest = HomeTest;

// An answer from the SDK that is not a readable record is logged and calls no handler; the next good one still works.
TEST_F(StoreConnectorTest, AnAnswerThatCannotBeReadIsLoggedAndChangesNothing) {
    std::vector<std::string> calls;
    const StoreHandlers handlers{.onPurchase = [&](bool ok) { calls.push_back(ok ? "bought" : "refused"); },
                                 .onLogin = [&](const std::string& account) { calls.push_back(account); }};
    for (const char* answer : {"[", "not json", R"({"enSDKOperateType":6,"enSDKOperateResult":"1"})",
                               R"({"enSDKOperateType":"2","enSDKOperateResult":"1","accountid":[1]})"}) {
        EXPECT_NO_THROW(StoreConnector::Receive(answer, handlers)) << answer;
        EXPECT_EQ(log.Take(LogType::Error, "cannot be read"), 1) << answer;
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(SDKManager::State().LoginSuccess);

    StoreConnector::Receive(R"({"enSDKOperateType":"6","enSDKOperateResult":"1"})", handlers);
    StoreConnector::Receive(R"({"enSDKOperateType":"2","enSDKOperateResult":"1","accountid":"ann"})", handlers);
    EXPECT_THAT(calls, testing::ElementsAre("bought", "ann"));
}

}  // namespace
}  // namespace helvon
