#include "app/App.h"

#include <chrono>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "platform/Preferences.h"
#include "tools/serve/Serve.h"

namespace helvon {
namespace {

// Points the settings at the ports that the back end has really got.
std::unique_ptr<BackEnd> StartBackEnd(Settings& settings) {
    auto backEnd =
        std::make_unique<BackEnd>(BackEndOptionsFor(settings, ParentFolder(settings.packagedContent) + "/cdn"));
    const std::string mainPort = std::to_string(backEnd->MainPort());
    if (settings.centerServerPort != mainPort) settings.timeService = "http://127.0.0.1:" + mainPort;
    settings.centerServerPort = mainPort;
    settings.packageConfigPort = std::to_string(backEnd->ConfigPort());
    return backEnd;
}

// Side by side, because each spends most of its time in loading and asking drivers.
void OpenDevices(World& world, const AppSetup& setup) {
    std::jthread sound;
    if (setup.sound) sound = std::jthread([&output = world.Get<AudioOutput>()] { output.OpenDevice(); });
    if (setup.window) world.Add<Window>();
}

}  // namespace

App::App(AppSetup setup) : world_(setup.clock) {
    if (setup.seed) Random::Seed(*setup.seed);
    if (setup.window && !Window::HasDisplay()) {
        throw Error(
            "There is no display to open a window on. Start Helvon from a desktop or under xvfb-run, or add "
            "--headless to run it without a window.");
    }
    if (setup.serve) {
        backEnd_ = StartBackEnd(setup.settings);
        // The time that the game sees, also when a stepped run has moved it on.
        backEnd_->TellTimeBy([&clock = world_.GetClock()] { return clock.UnixMilliseconds(); });
    }
    Settings::Install(setup.settings);
    Preferences::CheckHome();
    Screen::SetSize(setup.settings.screen.width, setup.settings.screen.height);

    Assets::Current().OpenBuiltIn(setup.settings.packagedContent);
    Assets::Current().PrepareScene(setup.firstScene, [&] { OpenDevices(world_, setup); });
    firstLoad_ = Scenes::Current().Load(setup.firstScene);
}

App::~App() {
    // The back end outlives the world and its clock.
    if (backEnd_) backEnd_->TellTimeBy(nullptr);
}

void App::Run(bool paced) {
    using Steady = std::chrono::steady_clock;
    using Span = std::chrono::duration<double>;
    constexpr int kFastestRate = 240;

    Steady::time_point lastFrame = Steady::now();
    while (!World::QuitRequested()) {
        const Steady::time_point now = Steady::now();
        world_.Step(Span(now - std::exchange(lastFrame, now)).count());
        if (!firstLoad_->Failure().empty()) throw Error("the first scene could not be loaded");
        if (world_.GetClock().Frame() == 1) Log::Info(kFirstFrameNotice);

        const int rate = world_.TargetFrameRate() > 0 ? world_.TargetFrameRate() : kFastestRate;
        if (paced) std::this_thread::sleep_until(now + Span(1.0 / rate));
    }
}

}  // namespace helvon
