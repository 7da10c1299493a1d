/*
 * Launches the game in its hub scene and hands sign-in answers straight to GlobalManager, then
 * checks that the account it holds and the one in the player record agree.
 */
#include "games/brisko/hub/GlobalManager.h"
#include "shell/sdk/SDKManager.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"
#include "support/Player.h"

namespace helvon::brisko {
namespace {

// A sign-in answer that reaches the game itself, as one does that comes while nobody is signed in.
class BriskoSignInTest : public AppTest {
protected:
    // The settings have to be complete before Launch, and the wait for the menu lets the hub
    // finish loading before a test uses GlobalManager.
    BriskoSignInTest() {
        ChooseLanguageIn(home.Path());
        setup.settings.sdk.isAudit = true;
        setup.settings.auditScene = "BKHub";
        Launch();
        EXPECT_TRUE(Player::WaitUntil([] { return Player::IsVisible("Menu/Play"); }, 30));
    }

    static void SignIn(const std::string& account) {
        // The login state is static, so it is cleared to make the answer arrive as if nobody were
        // signed in.
        SDKManager::State().LoginSuccess = false;
        // Doubled braces are how fmt writes a literal brace; the single pair takes the account.
        GlobalManager::Instance()->ReceiveMsgFromSDK(fmt::format(
            R"({{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"2","enSDKOperateResult":"1","accountid":"{}"}})",
            account));
    }
};

TEST_F(BriskoSignInTest, AnAnswerWithoutAnAccountIdKeepsTheGuestAccount) {
    SignIn("");
    EXPECT_EQ(GlobalManager::Instance()->account, "10000");
    EXPECT_EQ(GlobalManager::Instance()->Record().palyerAccount, "10000");
}

TEST_F(BriskoSignInTest, AnAnswerWithAnAccountIdSignsItIn) {
    SignIn("ann");
    EXPECT_EQ(GlobalManager::Instance()->account, "ann");
    EXPECT_EQ(GlobalManager::Instance()->Record().palyerAccount, "ann");
}

}  // namespace
}  // namespace helvon::brisko
