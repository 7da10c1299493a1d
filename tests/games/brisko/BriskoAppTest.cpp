#include <cmath>

#include "engine/audio/AudioSource.h"
#include "games/brisko/game/TGameEffectManager.h"
#include "games/brisko/game/TGameManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/records/KeepFileManager.h"
#include "games/brisko/sound/AudioSourceManager.h"
#include "shell/sdk/SDKManager.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"
#include "support/Player.h"

namespace helvon::brisko {
namespace {

const KeepFileManager keepFileManager;

// Brisko in the test's process, at its menu.
class BriskoAppTest : public AppTest {
protected:
    BriskoAppTest() {
        ChooseLanguageIn(home.Path());
        setup.settings.sdk.isAudit = true;
        setup.settings.sdk.purchase = SdkReply::Refuse;
        setup.settings.auditScene = "BKHub";
        Launch();
        EXPECT_TRUE(Player::WaitUntil([] { return Player::IsVisible("Menu/Play"); }, 30));
    }

    // Taps there once it shows, and says whether the tap played the button sound on the first channel.
    static bool TapClicks(std::string_view path) {
        EXPECT_TRUE(Player::WaitUntil([path] { return Player::IsVisible(path); }, 10)) << path;
        Player::Wait(0.5);  // Until a window has opened.
        AudioSourceManager* speaker = AudioSourceManager::Instance();
        Ref<AudioSource> channel;
        for (const auto& component : speaker->audioEffect->Components())
            if (!channel) channel = Ref<AudioSource>(dynamic_cast<AudioSource*>(component.get()));
        channel->SetClip(nullptr);
        Player::Tap(path);
        return channel->Clip() == speaker->audioClipLists[static_cast<size_t>(EffectAudioType::ui_positive)];
    }

    // A sign-in answer that reaches the game itself, as one does that comes while nobody is signed in.
    static void SignIn(const std::string& account) {
        SDKManager::State().LoginSuccess = false;
        GlobalManager::Instance()->ReceiveMsgFromSDK(fmt::format(
            R"({{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"2","enSDKOperateResult":"1","accountid":"{}"}})",
            account));
    }
};

TEST_F(BriskoAppTest, AnAnswerWithoutAnAccountIdKeepsTheGuestAccount) {
    SignIn("");
    EXPECT_EQ(GlobalManager::Instance()->account, "10000");
    EXPECT_EQ(GlobalManager::Instance()->Record().palyerAccount, "10000");
}

TEST_F(BriskoAppTest, AnAnswerWithAnAccountIdSignsItIn) {
    SignIn("ann");
    EXPECT_EQ(GlobalManager::Instance()->account, "ann");
    EXPECT_EQ(GlobalManager::Instance()->Record().palyerAccount, "ann");
}

TEST_F(BriskoAppTest, FloatingScoresLastTheEffectTimeThatTheSceneSets) {
    // A 2 placed right of the 5 joins the 2s above and below that cell.
    const auto at = [](int q, int r) {
        return Vector3{static_cast<float>(q) + static_cast<float>(r) / 2, static_cast<float>(r) * std::sqrt(3.0F) / 2,
                       0};
    };
    keepFileManager.SaveCurrentGamingData(
        {}, {.pieces = {{0, 5, at(0, 0)}, {0, 2, at(1, 1)}, {0, 2, at(2, -1)}}, .frame = at(0, 0), .queue = {2, 1, 1}});
    Player::Tap("Menu/Play");
    ASSERT_TRUE(
        Player::WaitUntil([] { return TGameManager::Instance() && Player::IsVisible("Game/Board/PlacedFrame"); }, 10));
    if (Player::IsVisible("NewHand/Window/Go")) Player::Tap("NewHand/Window/Go");
    TGameManager::Instance()->tgameEffectManager->effectTime = 2;
    const auto floats = [] {
        int count = 0;
        for (const Ref<SceneObject>& child : Player::ActiveChildren(Player::Find("Game/Board/Pieces")))
            count += child->GetComponent<ScoreNumberEffectModel>() ? 1 : 0;
        return count;
    };
    Player::Swipe(Player::PointOf(Player::Find("Game/Board/PlacedFrame")), {120, 0});
    Player::Wait(1.5);
    EXPECT_EQ(floats(), 3);
    Player::Wait(0.6);
    EXPECT_EQ(floats(), 0);
}

TEST_F(BriskoAppTest, TheCardWelfareAndReviveButtonsClick) {
    Player::Tap("Menu/Options/CardsButton");
    EXPECT_TRUE(TapClicks("Cards/Window/Silver/Button"));  // To buy the card.
    Player::Wait(1);
    Player::Tap("Cards/Window/Close");
    Player::Wait(1);
    Player::Tap("Menu/Options/WelfareButton");
    EXPECT_TRUE(TapClicks("Welfare/Window/List/Viewport/Content/Package1/Claim"));
    Player::Tap("Welfare/Window/Close");
    Player::Wait(1);

    // Without a revive, so that the button sends the player to the shop and no blast sounds over the click.
    GlobalManager::Instance()->Record().backLifePropertyNumber = 0;
    CurrentGamingData lost;
    lost.IsBuyBackLifeInGaming = 1;
    keepFileManager.SaveCurrentGamingData(lost, {.pieces = {{0, 1, {}}}});
    Player::Tap("Menu/Play");
    ASSERT_TRUE(Player::WaitUntil([] { return Player::IsVisible("NewHand/Window/Go"); }, 10));
    Player::Tap("NewHand/Window/Go");  // The rules of a first game.
    EXPECT_TRUE(TapClicks("Revive/Window/Use"));
}

}  // namespace
}  // namespace helvon::brisko
