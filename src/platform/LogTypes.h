#pragma once

#include "engine/core/Log.h"

namespace helvon {

// Whether records of that type belong into the error log and the crash reports.
constexpr bool IsFailure(LogType type) {
    return type != LogType::Warning && type != LogType::Log;
}

constexpr std::string_view LogTypeName(LogType type) {
    constexpr std::string_view kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return kNames[static_cast<int>(type)];
}

}  // namespace helvon
