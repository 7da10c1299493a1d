#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Paths.h"

namespace helvon {

// A child process, started without a shell and found on the PATH. It and its children are killed with this object.
class Process {
public:
    // An entry of `environment` is "NAME=value" to set a variable or "NAME" to remove it.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Signal(int number) const;
    bool IsRunning();
    // The exit status, or 128 plus the signal that ended it. Throws if it has not ended in time.
    int Wait(double seconds = 500);
    // Standard output and error so far.
    std::string Output() const;
    // Says whether the output came to hold that text before the process ended or the time ran out.
    [[nodiscard]] bool AwaitOutput(std::string_view piece, double seconds = 120);

private:
    TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

// Polls in real time, for what another process does. Says whether the condition came to hold.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double seconds = 120);

}  // namespace helvon
