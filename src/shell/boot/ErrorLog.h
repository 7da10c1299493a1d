#pragma once

#include <string>

#include "engine/core/Log.h"

namespace helvon {

// Empties the file, and for as long as it lives appends every error, assertion and exception record to it, from
// whichever thread.
class ErrorLog {
public:
    explicit ErrorLog(std::string file);

private:
    void LogCallback(const LogRecord& record) const;

    std::string file_;
    LogHook hook_;
};

}  // namespace helvon
