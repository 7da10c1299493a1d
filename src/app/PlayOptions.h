#pragma once

#include <string>

#include "app/App.h"

namespace CLI {
class App;
}

namespace helvon {

// The options of `helvon play`, which helvon-drive takes too.
struct PlayOptions {
    std::string settingsFile;
    std::string home;
    std::string game;
    bool serve = false;
    bool headless = false;
    bool unpaced = false;

    void AddTo(CLI::App& command);
    AppSetup Setup() const;
};

// Without a file: the sample's settings when the working folder is the project's root, and otherwise the defaults.
Settings LoadSettings(const std::string& file);

// From here on, SIGTERM and SIGINT ask the world to quit.
void QuitOnSignals();

}  // namespace helvon
