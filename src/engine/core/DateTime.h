#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace helvon {

// A date and time of day as a calendar shows it, in no zone of its own.
struct DateTime {
    static constexpr int64_t kSecondsPerDay = 86400;

    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // Both count from 1970-01-01 00:00:00 on the same calendar.
    static DateTime FromMilliseconds(int64_t milliseconds);
    int64_t ToMilliseconds() const;
    int64_t ToSeconds() const { return (ToMilliseconds() - millisecond) / 1000; }

    bool IsValid() const;
    DateTime Date() const { return {year, month, day}; }
    int DayOfWeek() const;  // 0 is Sunday.
    DateTime AddSeconds(int64_t seconds) const { return FromMilliseconds(ToMilliseconds() + seconds * 1000); }
    DateTime AddDays(int64_t days) const { return AddSeconds(days * kSecondsPerDay); }

    // With the conversions of strftime.
    std::string Format(const char* pattern = "%Y-%m-%d %H:%M:%S") const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace helvon
