#pragma once

// The log. Any thread may write to it. Records go to standard error and to every hook, one record at a time, on the
// thread that wrote them.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace helvon {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogRecord {
    LogType type = LogType::Log;
    std::string message;
    std::string trace;  // Where it happened, if that is known: an object's path or a Lua traceback.
};

class Log {
public:
    static void Write(LogType type, std::string_view message, std::string_view trace = {});

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(const std::exception& error, std::string_view where = {}) {
        Write(LogType::Exception, error.what(), where);
    }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

// Sees every record for as long as it lives. What a hook itself logs reaches no hook.
class LogHook {
public:
    explicit LogHook(std::function<void(const LogRecord&)> onRecord);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

private:
    friend class Log;
    std::function<void(const LogRecord&)> onRecord_;
};

}  // namespace helvon
