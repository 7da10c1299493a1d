/*
 * Turns the options of the play command into an AppSetup, finds the settings to start from and
 * makes signals end the run in an orderly way. AddTo binds the options to the fields, so Setup
 * gives useful results only after the command line has been parsed.
 */
#include "app/PlayOptions.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace helvon {
namespace {

constexpr const char* kSampleSettings = "content/sample/settings.json";

// From the names that --game accepts to the scene that each starts with. AddTo checks the option
// against these keys, so the lookup in Setup finds every name that was parsed: "brisko" gives
// "BKHub".
const std::map<std::string, std::string> kFirstScenes{
    {"audit", "GameScene"}, {"brisko", "BKHub"}, {"nibbet", "NibbetScene"}, {"jovara", "JovaraScene"}};

}  // namespace

void PlayOptions::AddTo(CLI::App& command) {
    command.add_option("--settings", settingsFile, "The settings file")->type_name("FILE");
    command.add_option("--home", home, "Where preferences, downloads and saves are kept")->type_name("DIR");
    command.add_option("--game", game, "Play a built-in game")->check(CLI::IsMember(kFirstScenes));
    command.add_flag("--serve", serve, "Run the local back end inside the process");
    command.add_flag("--headless", headless, "Open no window and no sound device");
    command.add_flag("--unpaced", unpaced, "Do not sleep between frames");
}

AppSetup PlayOptions::Setup() const {
    // Headless switches off the window and the sound together. What is not named here keeps its
    // default, such as the live clock and the first scene "Start".
    AppSetup setup{.settings = LoadSettings(settingsFile), .serve = serve, .window = !headless, .sound = !headless};
    if (!home.empty()) setup.settings.home = ResolveFolder(home);
    if (!game.empty()) {
        setup.settings.sdk.isAudit = true;
        setup.settings.auditScene = kFirstScenes.at(game);
    }
    return setup;
}

Settings LoadSettings(const std::string& file) {
    // A file that was named is loaded even if it does not exist, so a mistyped name does not
    // quietly fall back to the sample.
    if (!file.empty() || FileExists(kSampleSettings)) return Settings::Load(file.empty() ? kSampleSettings : file);
    Log::Warning(
        "No settings file was found: --settings names none, and there is no {}. Going on with the defaults, "
        "which have no keys and no back end; start in the project's folder or name a file with --settings.",
        std::filesystem::absolute(kSampleSettings).string());
    Settings defaults;
    defaults.home = ResolveFolder(defaults.home);
    defaults.packagedContent = ResolveFolder(defaults.packagedContent);
    return defaults;
}

void QuitOnSignals() {
    // App::Run looks at the request between frames, so the current frame still ends and the app is
    // destroyed as usual.
    for (const int number : {SIGTERM, SIGINT}) std::signal(number, [](int) { World::RequestQuit(); });
    // A peer that hangs up is an error of that one write.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace helvon
