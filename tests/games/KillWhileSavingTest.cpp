#include <csignal>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/AppTest.h"
#include "support/Process.h"

namespace helvon {
namespace {

struct SavingGame {
    const char* game;
    const char* script;        // A run that saves over and over.
    const char* firstScreens;  // Where a later start may arrive, split by "|".
};

void PrintTo(const SavingGame& saving, std::ostream* out) {
    *out << saving.game;
}

// Each game is killed at seeded moments of a run that saves all the time, and then started again. Every later start
// must find a record that it can read: the old one or the new one, never a piece of either.
class KillWhileSavingTest : public testing::TestWithParam<SavingGame> {
protected:
    KillWhileSavingTest() {
        Settings settings = TestSettings(home.Path());
        settings.sdk.purchase = SdkReply::Accept;
        WriteSettings(folder / "settings.json", settings);
        WriteFile(home / "prefs.json", R"({"HAS_CHOOSE_LANGUAGE": "true", "ChooseLanguage": "1"})");
    }

    Process Start(const std::string& script, std::vector<std::string> environment = {}) const {
        environment.emplace_back("SDL_VIDEODRIVER");
        return Process({BuildFolder() + "/helvon-drive", SourceFolder() + "/tests/play/" + script, "--settings",
                        folder / "settings.json", "--serve", "--headless", "--game", GetParam().game},
                       environment);
    }

    TemporaryFolder folder;
    TemporaryFolder home;
};

TEST_P(KillWhileSavingTest, EveryLaterStartReadsAWholeRecord) {
    std::mt19937 random(7);
    // The runs take a few tenths of a second, saving all along.
    std::uniform_int_distribution<int> milliseconds(30, 400);
    for (int kill = 0; kill < 8; ++kill) {
        Process run = Start(GetParam().script);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds(random));
        std::ignore = Eventually([&] { return std::chrono::steady_clock::now() >= until || !run.IsRunning(); });
        run.Signal(SIGKILL);
        run.Wait();

        Process again = Start("first_screen.lua", {std::string("FIRST_SCREEN=") + GetParam().firstScreens});
        const int status = again.Wait();
        const std::string output = again.Output();
        ASSERT_EQ(status, 0) << output;
        EXPECT_FALSE(Contains(output, "cannot be read")) << "after kill " << kill << ":\n" << output;
        EXPECT_FALSE(Contains(output, "[exception]")) << output;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, KillWhileSavingTest,
                         testing::Values(SavingGame{"audit", "audit_first_day.lua",
                                                    "AuditMainSecPanel/Tower|CreateRolePanel/Card/PanelInput/Confirm"},
                                         SavingGame{"brisko", "brisko_play.lua", "Menu/Play"},
                                         SavingGame{"nibbet", "nibbet_game.lua", "LoginPanel/Play"},
                                         SavingGame{"jovara", "jovara_play.lua", "LoginPanel|GuildPanel"}),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace helvon
