/*
 * Prints each record to standard error and then hands it to the registered hooks, all under one
 * mutex, so records from different threads do not mix. A hook registers itself when it is built
 * and drops out when it is destroyed, under that same mutex, so it cannot vanish from another
 * thread in the middle of a delivery.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace helvon {
namespace {

struct Hooks {
    // Recursive because a hook may log while Write still holds the lock on the same thread.
    std::recursive_mutex mutex;
    std::vector<LogHook*> all;
    bool calling = false;
};

// Never destroyed, because the destructors of other statics may still log.
Hooks& TheHooks() {
    static auto* hooks = new Hooks;
    return *hooks;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Exception: return "exception";
        case LogType::Log: break;
    }
    return "info";
}

void Print(LogType type, std::string_view message, std::string_view trace) {
    std::string line = fmt::format("[{}] {}\n", Label(type), message);
    if (!trace.empty()) line += fmt::format("    at {}\n", trace);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Write(LogType type, std::string_view message, std::string_view trace) {
    Hooks& hooks = TheHooks();
    const std::lock_guard lock(hooks.mutex);
    Print(type, message, trace);
    // A hook is logging: its record is printed but goes to no hook, which would otherwise recurse
    // without end.
    if (hooks.calling) return;

    const LogRecord record{type, std::string(message), std::string(trace)};
    hooks.calling = true;
    // Walked by index because a hook may create another, and push_back may move the storage under
    // an iterator.
    for (size_t i = 0; i < hooks.all.size(); ++i) {
        try {
            hooks.all[i]->onRecord_(record);
        } catch (const std::exception& error) {
            Print(LogType::Exception, error.what(), "a log hook");
        }
    }
    hooks.calling = false;
}

LogHook::LogHook(std::function<void(const LogRecord&)> onRecord) : onRecord_(std::move(onRecord)) {
    const std::lock_guard lock(TheHooks().mutex);
    TheHooks().all.push_back(this);
}

LogHook::~LogHook() {
    const std::lock_guard lock(TheHooks().mutex);
    std::erase(TheHooks().all, this);
}

}  // namespace helvon
