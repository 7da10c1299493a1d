#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "app/App.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/Player.h"
#include "support/Stepping.h"

namespace helvon {

// The sample's settings with this build's content, that home folder and free ports.
Settings TestSettings(const std::string& home);
// Writes settings for another process to read.
void WriteSettings(const std::string& file, const Settings& settings);

// The whole app in this process, with the packed content and the local back end, on the stepped clock and without a
// window. Change `setup`, call Launch, then play it with Player.
class AppTest : public testing::Test {
protected:
    // Quits the app if it is running, and starts it on the same home folder. No frame has run yet when this returns.
    void Launch(uint64_t seed = 1);

    LogCapture log;
    TemporaryFolder home;
    AppSetup setup{.settings = TestSettings(home.Path()), .serve = true, .clock = Clock::Mode::Stepped};
    std::optional<App> app;
};

}  // namespace helvon
