#include "support/DriveTest.h"

#include "engine/core/Strings.h"
#include "support/Process.h"

namespace helvon {

std::string DriveTest::Drive(const std::string& script, const std::vector<std::string>& options) {
    const TemporaryFolder folder;
    WriteSettings(folder / "settings.json", settings);
    std::vector<std::string> command{BuildFolder() + "/helvon-drive",
                                     SourceFolder() + "/tests/play/" + script,
                                     "--settings",
                                     folder / "settings.json",
                                     "--serve",
                                     "--headless"};
    command.insert(command.end(), options.begin(), options.end());

    Process drive(command);
    const int status = drive.Wait();
    std::string output = drive.Output();
    EXPECT_TRUE(status == 0 && !Contains(output, "[exception]")) << script << " ended with " << status << ":\n"
                                                                 << output;
    return output;
}

}  // namespace helvon
