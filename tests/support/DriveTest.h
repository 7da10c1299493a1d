#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/AppTest.h"

namespace helvon {

// A screen that a play test runs on, and the language that it is read in.
struct ScreenShape {
    const char* name;
    int width;
    int height;
    int notchHeight;
    const char* language = "en";
};

inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.name;
}

// Runs scripts of tests/play with helvon-drive. The runs of one test share a home folder, so each is a restart.
class DriveTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string log;
    };

    // Fails the test, with the log, on a script error or an exception record. Gives the log.
    std::string Drive(const std::string& script, const std::vector<std::string>& options = {});
    // The same run, for a test that judges its end itself.
    Outcome Attempt(const std::string& script, const std::vector<std::string>& options = {});
    // The same run, sent that signal as soon as its log holds `mark`.
    Outcome Interrupt(const std::string& script, const std::string& mark, int signal,
                      const std::vector<std::string>& options = {});

    void UseScreen(const ScreenShape& shape) { settings.screen = {shape.width, shape.height, shape.notchHeight}; }

    TemporaryFolder home;
    Settings settings = TestSettings(home.Path());

private:
    std::vector<std::string> Command(const std::string& script, const std::vector<std::string>& options,
                                     const TemporaryFolder& folder) const;
};

}  // namespace helvon
