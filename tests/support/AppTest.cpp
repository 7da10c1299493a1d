/*
 * Starts the app inside the test process, on sample settings whose folders, ports and language are
 * replaced so that a run does not depend on the machine.
 */
#include "support/AppTest.h"

#include "engine/core/Files.h"
#include "engine/reflect/Json.h"

namespace helvon {

Settings TestSettings(const std::string& home) {
    Settings settings = Settings::Load(SourceFolder() + "/content/sample/settings.json");
    settings.home = home;
    settings.packagedContent = BuildFolder() + "/content/packaged";
    settings.centerServerPort = settings.packageConfigPort = "0";
    // Not the machine's.
    settings.sdk.language = "en";
    return settings;
}

void WriteSettings(const std::string& file, const Settings& settings) {
    WriteFile(file, ToJson(settings));
}

// The app gets `setup` when it is built, so a change to it counts from the next Launch.
void AppTest::Launch(uint64_t seed) {
    app.reset();
    setup.seed = seed;
    app.emplace(setup);
}

}  // namespace helvon
