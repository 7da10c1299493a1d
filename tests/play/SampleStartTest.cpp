/*
 * Starts the whole sample, with Lua bundle mode off and on, and waits for the keeper's words on
 * the home panel as the sign that the start went through. Launches within a test share one home
 * folder, so what one stores there, or the test removes, decides how the next goes.
 */
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "shell/launcher/LauncherText.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"
#include "tools/serve/BackEnd.h"

namespace helvon {
namespace {

class SampleStartTest : public AppTest, public testing::WithParamInterface<bool> {
protected:
    static bool KeeperSays(std::string_view words) {
        constexpr const char* kLine = "HomePanel/Card/Line";
        return Player::WaitUntil([&] { return Player::IsVisible(kLine) && Contains(Player::TextOf(kLine), words); },
                                 600);
    }
};

INSTANTIATE_TEST_SUITE_P(LuaBundleMode, SampleStartTest, testing::Bool());

TEST_P(SampleStartTest, DownloadsStartsAndComesBackAfterARestart) {
    setup.settings.luaBundleMode = GetParam();
    ChooseLanguageIn(home.Path());
    Launch();
    ASSERT_TRUE(KeeperSays("Well met, Traveller"));
    EXPECT_TRUE(FileExists(home / "helvon/atlas/scenery.orrin3d"));
    // Present in the home folder but absent from the package, the bundle can only have been
    // downloaded.
    EXPECT_FALSE(FileExists(setup.settings.packagedContent + "/atlas/scenery.orrin3d"));

    const Ref<SceneObject> first = Player::Find("HomePanel");
    Player::Tap("HomePanel/Corner/Restart");
    ASSERT_TRUE(KeeperSays("I hear you"));
    // The restart destroyed the old panel, so the reference to it now reads as empty.
    EXPECT_FALSE(first);
}

// The package lacks the scenery, which only downloads bring, so with updates off it cannot start by itself.
TEST_P(SampleStartTest, WithUpdatesOffAFolderThatHasLostItsRecordsSaysThatItCannotStart) {
    setup.settings.luaBundleMode = GetParam();
    ChooseLanguageIn(home.Path());
    Launch();
    ASSERT_TRUE(KeeperSays("Well met, Traveller"));

    RemoveFile(home / "helvon/files.txt");
    Launch();
    // The back end is reached through the app, so this follows the launch that it is meant for.
    app->GetBackEnd()->Configure(R"({"UpdateFlag": false})");
    EXPECT_TRUE(Player::WaitUntil(
        [] {
            return Player::IsVisible("Launcher/Popup/Box/Content") &&
                   Contains(Player::TextOf("Launcher/Popup/Box/Content"), Translate(LauncherText::kNotInstalled));
        },
        60));
    EXPECT_EQ(log.Take(LogType::Error, "the content lacks the bundles atlas/scenery.orrin3d"), 1);
    // This launch is given no such setting, and it recovers in the same folder.
    Launch();
    EXPECT_TRUE(KeeperSays("Well met, Traveller"));
}

}  // namespace
}  // namespace helvon
