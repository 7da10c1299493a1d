/*
 * Keeps a copy of each log record that the hook delivers, under a mutex, as records can come from
 * other threads. Tests take the ones they expect, and exceptions that are left fail the test.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include "engine/core/Strings.h"

namespace helvon {

// The hook is the last member, so it starts after the mutex and the records exist and ends before
// they do.
LogCapture::LogCapture()
    : hook_([this](const LogRecord& record) {
          const std::lock_guard lock(mutex_);
          records_.push_back(record);
      }) {}

LogCapture::~LogCapture() {
    for (const std::string& message : Messages(LogType::Exception)) ADD_FAILURE() << "exception record: " << message;
}

// Taken records are gone, so a second call with the same piece counts only newer ones.
int LogCapture::Take(LogType type, std::string_view piece) {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::erase_if(records_, [&](const LogRecord& record) {
        return record.type == type && (Contains(record.message, piece) || Contains(record.trace, piece));
    }));
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const LogRecord& record : records_) {
        if (record.type == type) messages.push_back(record.message);
    }
    return messages;
}

}  // namespace helvon
