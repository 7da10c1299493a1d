/*
 * Starts the built programs and the run script as child processes and checks what they print and
 * how they end when something is missing or not allowed. A test prepares a temporary folder where
 * files are needed, waits for an exit status or for a text to appear, and then searches the
 * collected output. The tests share only the path to the main program; folders and processes
 * belong to the test that makes them.
 */
#include "engine/core/Files.h"
#include "support/AppTest.h"
#include "support/Process.h"

namespace helvon {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// What the commands say to someone who has not yet learnt their ways.

std::string Helvon() {
    return BuildFolder() + "/helvon";
}

TEST(ToolMessages, APanelDraftNeverReplacesAFile) {
    const TemporaryFolder folder;
    WriteFile(folder / "ShopPanel.lua", "-- written by hand");
    Process pack({Helvon(), "pack", SourceFolder() + "/content", folder / "out", "--generate", "ui/LineupPanel",
                  folder / "ShopPanel.lua"});
    EXPECT_EQ(pack.Wait(), EXIT_FAILURE);
    EXPECT_THAT(pack.Output(), AllOf(HasSubstr(folder / "ShopPanel.lua"), HasSubstr("already exists")));
    EXPECT_EQ(ReadFile(folder / "ShopPanel.lua"), "-- written by hand");
}

TEST(ToolMessages, WithoutASettingsFileTheCommandsSayWhereTheyLooked) {
    const TemporaryFolder folder;
    const std::string looked = folder / "content/sample/settings.json";
    // With `env -C` the command starts inside the temporary folder, so a lookup relative to the
    // working folder lands where no settings were written.
    Process serve({"env", "-C", folder.Path(), Helvon(), "serve", folder / "out"});
    EXPECT_EQ(serve.Wait(60), EXIT_FAILURE);
    EXPECT_THAT(serve.Output(), AllOf(HasSubstr("No settings file was found"), HasSubstr(looked)));
    Process play({"env", "-C", folder.Path(), Helvon(), "play", "--headless", "--home", folder / "home"});
    // This waits for the path to appear and not for an exit, so the test says nothing about how
    // `play` ends.
    EXPECT_TRUE(play.AwaitOutput(looked, 60)) << play.Output();
}

TEST(ToolMessages, AFirstStartWithoutAWindowSaysWhatItWaitsFor) {
    const TemporaryFolder folder;
    WriteSettings(folder / "settings.json", TestSettings(folder / "home"));
    Process play({Helvon(), "play", "--settings", folder / "settings.json", "--serve", "--headless"});
    EXPECT_TRUE(play.AwaitOutput("helvon-drive SCRIPT --headless")) << play.Output();
    EXPECT_THAT(play.Output(), HasSubstr("waits for the player to choose a language"));
}

TEST(ToolMessages, TheDriveListsTheLanguagesAndRefusesAnotherByName) {
    const std::string drive = BuildFolder() + "/helvon-drive";
    Process help({drive, "--help"});
    EXPECT_EQ(help.Wait(60), EXIT_SUCCESS);
    EXPECT_THAT(help.Output(), HasSubstr("en (English) or cn (Chinese)"));

    const TemporaryFolder folder;
    WriteFile(folder / "nothing.lua", "");
    Process chinese({drive, folder / "nothing.lua", "--headless", "--language", "zh"});
    // The script is empty, so the failure has to come from the language: the help offers `cn` for
    // Chinese, not `zh`.
    EXPECT_NE(chinese.Wait(120), EXIT_SUCCESS);
    EXPECT_THAT(chinese.Output(), HasSubstr("zh"));
}

TEST(ToolMessages, RunRefusesAnOptionBesidePrepareByName) {
    Process prepare({SourceFolder() + "/run", "--prepare", "--headless"});
    // The status must be exactly 2, so a general failure with status 1 does not pass.
    EXPECT_EQ(prepare.Wait(60), 2);
    EXPECT_THAT(prepare.Output(), AllOf(HasSubstr("plays nothing"), HasSubstr("--headless")));
}

}  // namespace
}  // namespace helvon
