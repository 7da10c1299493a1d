#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/net/Socket.h"
#include "support/AppTest.h"
#include "support/FirstScreens.h"
#include "support/Nginx.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace helvon {
namespace {

// The program as a player meets it: its own processes in a real window, a fresh home folder, the back end of
// `helvon serve`, and the update from another web server.
class WholeRoadTest : public testing::Test {
protected:
    WholeRoadTest() {
        Settings settings = TestSettings(home.Path());
        settings.centerServerPort = std::to_string(Socket::Listen(0).LocalPort());
        settings.packageConfigPort = std::to_string(Socket::Listen(0).LocalPort());
        settings.timeService = "http://127.0.0.1:" + settings.centerServerPort;
        WriteSettings(folder / "settings.json", settings);
    }

    // Plays until the screen at that path shows, and takes its picture where SCREENSHOTS says.
    void PlayUntil(const std::string& screen, const std::string& name, const std::vector<std::string>& options = {}) {
        std::vector<std::string> command{BuildFolder() + "/helvon-drive",
                                         SourceFolder() + "/tests/play/first_screen.lua", "--settings",
                                         folder / "settings.json"};
        command.insert(command.end(), options.begin(), options.end());
        std::vector<std::string> environment{"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11",
                                             "FIRST_SCREEN=" + screen};
        if (const char* pictures = getenv("SCREENSHOTS")) {
            environment.push_back(fmt::format("SHOT={}/road-{}.png", pictures, name));
        }
        Process drive(command, environment);
        const int status = drive.Wait();
        EXPECT_TRUE(status == 0 && !Contains(drive.Output(), "[exception]"))
            << name << " ended with " << status << ":\n"
            << drive.Output();
    }

    TemporaryFolder folder;
    TemporaryFolder home;
    VirtualDisplay display{720, 1280};
};

TEST_F(WholeRoadTest, AFreshHomeUpdatesFromAWebServerAndPlaysTheSampleAndEachGame) {
    const Nginx cdn(BuildFolder() + "/content/cdn");
    Process serve({BuildFolder() + "/helvon", "serve", "--settings", folder / "settings.json", "--cdn", cdn.Url(),
                   BuildFolder() + "/content"});
    ASSERT_TRUE(serve.AwaitOutput("stops it")) << serve.Output();

    PlayUntil("HomePanel/Card/Line", "sample");
    // Only the web server has it: the packaged half leaves it out.
    EXPECT_TRUE(FileExists(home / "helvon/atlas/scenery.orrin3d"));
    EXPECT_FALSE(FileExists(BuildFolder() + "/content/packaged/atlas/scenery.orrin3d"));

    for (const auto& [game, screen] : kFirstScreens) {
        PlayUntil(screen, game, {"--game", game});
    }
}

}  // namespace
}  // namespace helvon
