#pragma once

// Reports go to <home>/crash-reports, one file for each run that has something to report, and never leave the machine.
// A report is made of each distinct error, assertion and exception record, from whichever thread, and of a signal that
// ends the process. The folder keeps the newest files only.

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace helvon {

class CrashReporter : public Service {
public:
    struct Options {
        std::string appId;       // Ten hexadecimal digits.
        bool debugMode = false;  // Logs where the reports go.
        bool catchesCrashes = true;
        bool reportsErrors = true;
    };

    // Throws for an id of another form and for a folder that cannot be made.
    static void Start(const Options& options);

    ~CrashReporter() override;

private:
    void Report(const LogRecord& record);

    std::string file_;
    std::string heading_;
    std::unordered_set<std::string> reported_;
    std::unique_ptr<LogHook> hook_;
};

}  // namespace helvon
