/*
 * Runs the play scripts in a separate process and gives back its exit status and log. The settings
 * are written anew for every run, so a change between two runs takes effect, while the home folder
 * they name stays and carries the saved state over.
 */
#include "support/DriveTest.h"

#include "engine/core/Strings.h"
#include "support/Process.h"

namespace helvon {

std::string DriveTest::Drive(const std::string& script, const std::vector<std::string>& options) {
    Outcome outcome = Attempt(script, options);
    // The status alone is not enough: a script can end with 0 although an exception was logged on
    // the way.
    EXPECT_TRUE(outcome.status == 0 && !Contains(outcome.log, "[exception]"))
        << script << " ended with " << outcome.status << ":\n"
        << outcome.log;
    return std::move(outcome.log);
}

std::vector<std::string> DriveTest::Command(const std::string& script, const std::vector<std::string>& options,
                                            const TemporaryFolder& folder) const {
    WriteSettings(folder / "settings.json", settings);
    std::vector<std::string> command{BuildFolder() + "/helvon-drive",
                                     SourceFolder() + "/tests/play/" + script,
                                     "--settings",
                                     folder / "settings.json",
                                     "--serve",
                                     "--headless"};
    // The caller's options come after the fixed ones.
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

DriveTest::Outcome DriveTest::Attempt(const std::string& script, const std::vector<std::string>& options) {
    // Declared before the process, so the folder with the settings file outlives it.
    const TemporaryFolder folder;
    Process drive(Command(script, options, folder));
    const int status = drive.Wait();
    return {status, drive.Output()};
}

DriveTest::Outcome DriveTest::Interrupt(const std::string& script, const std::string& mark, int signal,
                                        const std::vector<std::string>& options) {
    const TemporaryFolder folder;
    Process drive(Command(script, options, folder));
    // A missing mark fails the test but does not leave the function, so the process still gets the
    // signal and is waited for.
    EXPECT_TRUE(drive.AwaitOutput(mark)) << script << " never showed " << mark << ":\n" << drive.Output();
    drive.Signal(signal);
    const int status = drive.Wait();
    return {status, drive.Output()};
}

}  // namespace helvon
