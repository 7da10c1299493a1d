/*
 * Tests the window and the process from outside. The first fixture launches the gallery on a
 * virtual X display and lets xdotool move the pointer and press keys, while the test itself steps
 * the frames that take the input in. The second starts the built program as a child and looks at
 * its output and exit status without a display and after a signal.
 */
#include <csignal>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/AppTest.h"
#include "support/VirtualDisplay.h"

namespace helvon {
namespace {

using testing::HasSubstr;

// The gallery in a real window, played with the X server's own pointer and keyboard.
class RealWindowTest : public AppTest {
protected:
    RealWindowTest() {
        // The display member already exists when this body runs, so its name can be put into the
        // environment. That has to happen before Launch, which opens the window.
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setup.window = true;
        setup.firstScene = "Gallery";
        Launch();
        StepFrames(3);
    }
    // Members of this class are destroyed before those of the base. Without the reset the display
    // would go first, while the app still had its window on it.
    ~RealWindowTest() override { app.reset(); }

    // Builds one xdotool command, with a space at the end so that another can follow. The engine
    // counts y upwards and X counts it downwards: a point at y 1000 becomes 1280 - 1000 = 280.
    static std::string MoveTo(std::string_view path, Vector2 offset = {}) {
        const Vector2 point = Player::PointOf(Player::Find(path)) + offset;
        return fmt::format("mousemove {} {} ", RoundToInt(point.x), kHeight - RoundToInt(point.y));
    }

    // Runs frames while xdotool works, and then until the outcome shows.
    static bool Leads(const std::string& commands, const std::function<bool()>& outcome) {
        // The commands are split at spaces, so no single argument may contain one.
        Process xdotool(Split("xdotool " + commands, ' '));
        return Eventually([&] {
            StepFrames(1);
            // An outcome counts once xdotool has ended and no input is pending, so that leftover
            // events cannot disturb the next step.
            return !xdotool.IsRunning() && !Input::HasPending() && outcome();
        });
    }

    static constexpr int kHeight = 1280;
    VirtualDisplay display{720, kHeight};
};

TEST_F(RealWindowTest, TheGalleryAnswersClicksDragsAndKeys) {
    const auto& music = Player::Find("Controls/Music").RequireComponent<Toggle>();
    ASSERT_TRUE(Leads(MoveTo("Controls/Music") + "click 1", [&] { return music.IsOn(); }));

    const auto& volume = Player::Find("Controls/Volume").RequireComponent<Slider>();
    // The drag goes 350 units to the left while the button is held, and the value must arrive at
    // exactly 0.
    ASSERT_TRUE(Leads(MoveTo("Controls/Volume") + "mousedown 1 " + MoveTo("Controls/Volume", {-350, 0}) + "mouseup 1",
                      [&] { return volume.GetValue() == 0; }));

    const auto& list = Player::Find("Controls/List").RequireComponent<ScrollRect>();
    // Button 5 is one notch of the wheel downwards in X.
    ASSERT_TRUE(Leads(MoveTo("Controls/List") + "click 5", [&] { return list.VerticalNormalizedPosition() < 0.95; }));

    // The click gives the field the focus. The keys then make "Hix", BackSpace takes the x away,
    // and "Hi" is left.
    ASSERT_TRUE(Leads(MoveTo("Controls/Name") + "click 1 key H i x BackSpace Return",
                      [] { return Player::TextOf("Controls/Name") == "Hi"; }));
    ASSERT_TRUE(Leads(MoveTo("Buttons/Play") + "click 1", [] { return Player::IsVisible("Popup/Window"); }));
}

class ProgramTest : public testing::Test {
protected:
    ProgramTest() { WriteSettings(folder / "settings.json", TestSettings(folder / "home")); }

    std::vector<std::string> Play(const std::string& options) const {
        std::vector<std::string> command{BuildFolder() + "/helvon", "play", "--settings", folder / "settings.json"};
        for (const std::string& option : Split(options, ' ')) command.push_back(option);
        return command;
    }

    TemporaryFolder folder;
};

TEST_F(ProgramTest, WithoutADisplayItSaysWhatToDo) {
    Process helvon(Play("--serve"), {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(helvon.Wait(), 1);
    EXPECT_THAT(helvon.Output(), HasSubstr("--headless"));
}

TEST_F(ProgramTest, ASignalQuitsWithStatusZero) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const TemporaryFolder home;
        Process helvon(Play("--serve --headless --home " + home.Path()));
        // A file in the fresh home shows that the start is under way. The wait also ends if the
        // program dies early, and then the status check below prints its output.
        ASSERT_TRUE(Eventually([&] { return !ListFiles(home.Path()).empty() || !helvon.IsRunning(); }));
        helvon.Signal(signal);
        EXPECT_EQ(helvon.Wait(), 0) << helvon.Output();
    }
}

}  // namespace
}  // namespace helvon
