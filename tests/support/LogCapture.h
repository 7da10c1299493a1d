#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace helvon {

// Collects the log. An exception record that the test has not taken by the end fails it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // Removes the records of that type whose message or trace holds `piece`, and says how many there were.
    int Take(LogType type, std::string_view piece = "");
    std::vector<std::string> Messages(LogType type) const;

private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
    LogHook hook_;
};

}  // namespace helvon
