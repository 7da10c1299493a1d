#pragma once

#include "platform/Settings.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace helvon {

// A world with the default settings and an empty home folder.
class HomeTest : private TemporaryFolder, public WorldTest {
protected:
    HomeTest() {
        settings.home = Home();
        Settings::Install(settings);
    }

    std::string Home(const std::string& name = "") const { return name.empty() ? Path() : Path() + "/" + name; }

    Settings settings;  // Install them again after a change.
};

}  // namespace helvon
