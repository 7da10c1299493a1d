/*
 * Converts between calendar fields and a count of milliseconds through the C library's UTC
 * functions, so the machine's zone plays no part.
 */
#include "engine/core/DateTime.h"

#include <ctime>

#include "engine/core/Error.h"

namespace helvon {
namespace {

std::tm BrokenDown(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    if (!gmtime_r(&time, &parts)) throw Error("{} seconds is not a date", seconds);
    return parts;
}

}  // namespace

DateTime DateTime::FromMilliseconds(int64_t milliseconds) {
    // Keeps the remainder positive before 1970: -1 gives 999, and (-1 - 999) / 1000 is second -1,
    // that is 23:59:59.999 on 1969-12-31.
    const auto millisecond = static_cast<int>((milliseconds % 1000 + 1000) % 1000);
    const std::tm parts = BrokenDown((milliseconds - millisecond) / 1000);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     millisecond};
}

int64_t DateTime::ToMilliseconds() const {
    std::tm parts{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900};
    // timegm carries fields that are out of range into the next larger ones.
    return int64_t{timegm(&parts)} * 1000 + millisecond;
}

bool DateTime::IsValid() const {
    // A date that doesn't exist comes back changed: February 30 of 2027 returns as March 2.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && FromMilliseconds(ToMilliseconds()) == *this;
}

int DateTime::DayOfWeek() const {
    return BrokenDown(ToSeconds()).tm_wday;
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm parts = BrokenDown(ToSeconds());
    char text[128];
    // strftime gives 0 when the text doesn't fit, which makes an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

}  // namespace helvon
