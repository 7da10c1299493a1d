/*
 * Starts the crash reporter on a temporary home folder, causes errors or a fatal signal, and reads
 * the report file that results.
 */
#include "platform/CrashReporter.h"

#include "engine/core/Files.h"
#include "support/HomeTest.h"

namespace helvon {
namespace {

using testing::HasSubstr;

class CrashReports : public HomeTest {
protected:
    // Gives text only when exactly one report exists, so a second file fails the checks as a
    // missing one does.
    std::string Report() const {
        const std::vector<std::string> files = ListFiles(Home("crash-reports"));
        return files.size() == 1 ? ReadFile(Home("crash-reports/" + files.front())) : "";
    }
};

TEST_F(CrashReports, HoldEachDistinctErrorOnce) {
    EXPECT_THAT(ErrorOf([] { CrashReporter::Start({.appId = "12345"}); }), HasSubstr("hexadecimal"));
    CrashReporter::Start({.appId = "00c0ffee00"});
    Log::Warning("only a warning");
    Log::Error("out of cheese");
    Log::Error("out of cheese");

    EXPECT_THAT(Report(), HasSubstr("00c0ffee00"));
    // Matching from the time's "UTC" to the end also rules out the warning and a second copy of
    // the error.
    EXPECT_THAT(Report(), testing::EndsWith("UTC\n\nError: out of cheese\n\n"));
}

TEST_F(CrashReports, TellOfTheSignalThatEndedTheProcess) {
    CrashReporter::Start({.appId = "00c0ffee00"});
    // The death test aborts a child process; the report it leaves on disk is read here by the
    // surviving parent.
    EXPECT_DEATH(std::abort(), "");
    EXPECT_THAT(Report(), AllOf(HasSubstr("00c0ffee00"), HasSubstr("Crash: SIGABRT")));
}

}  // namespace
}  // namespace helvon
