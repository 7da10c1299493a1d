/*
 * Runs the launcher script once per language, and checks that a boot stuck waiting for its server
 * still ends at a signal.
 */
#include <csignal>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/DriveTest.h"
#include "support/Process.h"
#include "support/ScriptedServer.h"

namespace helvon {
namespace {

class LauncherPlay : public DriveTest, public testing::WithParamInterface<const char*> {};

TEST_P(LauncherPlay, EveryScreenWorksAndFitsItsTexts) {
    // This is the start of the error logged when a text id has no translation, so its absence
    // means that the ids used were found.
    EXPECT_THAT(Drive("launcher.lua", {"--language", GetParam()}), testing::Not(testing::HasSubstr("获取翻译失败")));
}

INSTANTIATE_TEST_SUITE_P(Languages, LauncherPlay, testing::Values("en", "cn"),
                         [](const auto& info) { return info.param; });

TEST(BlockedBoot, EndsAtASignalWithoutWaitingForTheServer) {
    const ScriptedServer silent([](const Exchange& exchange) { exchange.Stall(); });
    const TemporaryFolder home;
    Settings settings = TestSettings(home.Path());
    // Cutting the page off the address leaves the port as the last part after a colon.
    settings.packageConfigPort = Split(ParentFolder(silent.Url("page")), ':').back();
    WriteSettings(home / "settings.json", settings);
    WriteFile(home / "prefs.json", R"({"HAS_CHOOSE_LANGUAGE": "true", "SEND_DEVICE_POINT": "false"})");

    Process app({BuildFolder() + "/helvon", "play", "--headless", "--settings", home / "settings.json"});
    // The signal must come while the request hangs, so the test first waits until the server has
    // seen it.
    ASSERT_TRUE(Eventually([&] { return Contains(Join(silent.Targets(), " "), "versioncontrol"); }));
    app.Signal(SIGTERM);
    // The request by itself would give up only after ten seconds.
    EXPECT_EQ(app.Wait(8), 0) << app.Output();
}

}  // namespace
}  // namespace helvon
