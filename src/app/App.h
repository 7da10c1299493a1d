#pragma once

// Puts the client together: the world, its settings, the built-in content, the window and, if asked, the local back
// end. The first frame loads the first scene. Destroying the app quits it as the phone would.

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace helvon {

class BackEnd;
class Operation;

struct AppSetup {
    Settings settings;
    bool serve = false;  // On the ports of the settings; a port of "0" takes a free one.
    bool window = false;
    bool sound = false;
    Clock::Mode clock = Clock::Mode::Live;
    std::optional<uint64_t> seed;  // Of the world's generator; the machine chooses one without it.
    std::string firstScene = "Start";
};

class App {
public:
    // Logged by Run, for whoever waits for the app from outside.
    static constexpr const char* kFirstFrameNotice = "The first frame is done.";

    explicit App(AppSetup setup);
    ~App();

    // Runs frames until the game, the window or a signal asks to quit.
    void Run(bool paced);

    // Null without `serve`.
    BackEnd* GetBackEnd() const { return backEnd_.get(); }

private:
    std::unique_ptr<BackEnd> backEnd_;  // First, so that it still answers while the world shuts down.
    World world_;
    std::shared_ptr<Operation> firstLoad_;
};

}  // namespace helvon
