#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/AppTest.h"

namespace helvon {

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

    TemporaryFolder home;
    Settings settings = TestSettings(home.Path());
};

}  // namespace helvon
