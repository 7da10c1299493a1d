#include "app/App.h"

#include <chrono>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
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

}  // namespace

App::App(AppSetup setup) : world_(setup.clock) {
    if (setup.window && !Window::HasDisplay()) {
        throw Error(
            "There is no display to open a window on. Start Helvon from a desktop or under xvfb-run, or add "
            "--headless to run it without a window.");
    }
    if (setup.serve) backEnd_ = StartBackEnd(setup.settings);
    Settings::Install(setup.settings);
    Screen::SetSize(setup.settings.screen.width, setup.settings.screen.height);
    if (setup.window) world_.Add<Window>();
    if (setup.sound && !world_.Get<AudioOutput>().OpenDevice())
        Log::Info("There is no sound device; playing in silence.");

    Assets::Current().OpenBuiltIn(setup.settings.packagedContent);
    firstLoad_ = Scenes::Current().Load(setup.firstScene);
}

App::~App() = default;

void App::Run(bool paced) {
    using Steady = std::chrono::steady_clock;
    using Span = std::chrono::duration<double>;
    constexpr int kFastestRate = 240;

    Steady::time_point lastFrame = Steady::now();
    while (!World::QuitRequested()) {
        const Steady::time_point now = Steady::now();
        world_.Step(Span(now - std::exchange(lastFrame, now)).count());
        if (!firstLoad_->Failure().empty()) throw Error("the first scene could not be loaded");

        const int rate = world_.TargetFrameRate() > 0 ? world_.TargetFrameRate() : kFastestRate;
        if (paced) std::this_thread::sleep_until(now + Span(1.0 / rate));
    }
}

}  // namespace helvon
