#pragma once

// What the updater shows on the launcher.

#include <cstdint>
#include <functional>

namespace helvon {

struct UpdateScreens {
    // The values are translation ids.
    enum class Title { Checking = 1, Unpacking = 8, Extracting = 9, ReadingArchive = 10, Unscrambling = 11 };

    static void ShowTitle(Title title);
    static void ShowProgress(double max, double progress);
    static void ShowDownloads(double sumBytes, int64_t receivedBytes, int64_t bytesPerSecond);

    static void OfferRetryOrQuit(std::function<void()> retry);
    // For a manifest that no base gave, or for content that could not be made fit.
    static void OfferOnlyQuit(bool isOffline);
};

}  // namespace helvon
