#include <malloc.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <optional>

#include "app/PlayOptions.h"
#include "drive/ScriptCommands.h"
#include "engine/core/Files.h"
#include "engine/core/Guard.h"
#include "engine/render/Window.h"
#include "script/LuaFileLoader.h"
#include "script/LuaState.h"
#include "support/AppTest.h"

namespace helvon {
namespace {

struct DriveOptions : PlayOptions {
    std::string script;
    uint64_t seed = 1;
    double daysLater = 0;
    std::string scene;
    std::string language;
};

AppSetup SetupFor(const DriveOptions& options, const TemporaryFolder& scratch) {
    PlayOptions play = options;
    if (play.settingsFile.empty()) {
        // A run that names no settings leaves the player's own home folder and the usual ports alone.
        play.settingsFile = scratch / "settings.json";
        WriteSettings(play.settingsFile, TestSettings(scratch / "home"));
    }
    AppSetup setup = play.Setup();
    setup.clock = Clock::Mode::Stepped;
    setup.window = setup.window && Window::HasDisplay();
    setup.sound = false;
    if (!options.scene.empty()) setup.firstScene = options.scene;
    if (!options.language.empty()) setup.settings.sdk.language = options.language;
    return setup;
}

void Drive(const DriveOptions& options) {
    const std::string source = ReadFile(options.script);
    const TemporaryFolder scratch;
    AppSetup setup = SetupFor(options, scratch);
    setup.seed = options.seed;
    std::optional<App> app;
    const auto launch = [&] {
        app.reset();
        app.emplace(setup);
        PassTime(options.daysLater * DateTime::kSecondsPerDay);
    };
    launch();

    LuaState lua;
    lua.Loader().AddSearchPath(ParentFolder(options.script));
    AddScriptCommands(lua);
    // The player's chance is not the game's.
    lua.KeepChanceOfItsOwn();
    lua.DoString(fmt::format("math.randomseed({})", options.seed), "seed");
    // The player closes the app and starts it again, on the same home folder.
    lua.SetGlobal("restart", Box(std::function<void()>([&] {
                      launch();
                      StepFrames(1);
                  })));
    StepFrames(1);
    lua.DoString(source, options.script);
}

}  // namespace
}  // namespace helvon

int main(int count, char** arguments) {
    helvon::DriveOptions options;
    CLI::App command("Plays Helvon from a Lua script, as a person would", "helvon-drive");
    command.add_option("SCRIPT", options.script, "The script")->required();
    command.add_option("--seed", options.seed, "Seeds the random generator, and that of the script");
    command.add_option("--days-later", options.daysLater, "Starts the wall clock that many days later");
    command.add_option("--scene", options.scene, "Starts in that built-in scene, without the boot");
    command
        .add_option("--language", options.language, "The language that the SDK reports: en (English) or cn (Chinese)")
        ->check(CLI::IsMember({"en", "cn"}));
    options.AddTo(command);
    CLI11_PARSE(command, count, arguments);

    // As on a phone, SIGTERM asks the app to quit; a script sees it through quit_requested() and ends, and the app
    // closes as a player's would.
    helvon::QuitOnSignals();
    // A script may start the app again and again in this process. The threads of each start would take fresh
    // allocator arenas, up to eight for each core, and the free pages left in them would swell the resident size
    // with no leak behind it. One arena keeps that figure a measure of what is held.
    mallopt(M_ARENA_MAX, 1);
    return helvon::Guard([&] { helvon::Drive(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
