/*
 * Formats byte counts and speeds as short texts, choosing the unit by size.
 */
#include "updater/download/SizeText.h"

#include <fmt/core.h>

#include <cmath>

namespace helvon {
namespace {

constexpr double kKilobyte = 1024;
constexpr double kMegabyte = 1024 * 1024;

double CutToHundredths(double value) {
    return std::trunc(value * 100) / 100;
}

}  // namespace

std::string GetFileSize(double bytes) {
    const double megabytes = CutToHundredths(bytes / kMegabyte);
    // 10,000 bytes are 0.0095 MB, which is cut to 0, so the result is "9.76KB"; megabytes begin at
    // 10,486 bytes.
    return megabytes > 0 ? fmt::format("{:.2f}MB", megabytes)
                         : fmt::format("{:.2f}KB", CutToHundredths(bytes / kKilobyte));
}

std::string GetDownLoadSpeed(int64_t bytesPerSecond) {
    const auto speed = static_cast<double>(bytesPerSecond);
    if (speed < kKilobyte) return fmt::format("({:.1f} B/S)", speed);
    // Rounded, not cut: 1536 gives "(1.5 KB/S)".
    if (speed < kMegabyte) return fmt::format("({:.1f} KB/S)", speed / kKilobyte);
    return fmt::format("({:.1f} MB/S)", speed / kMegabyte);
}

}  // namespace helvon
