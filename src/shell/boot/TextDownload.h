#pragma once

#include "engine/core/Task.h"

namespace helvon {

// Asks until the server gives a text. After each series of `tryCount` failed tries, a pop-up offers another series
// or `quit`. Each try blocks the main thread.
TaskOf<std::string> DownloadCoroutine(std::string url, int tryCount, std::function<void()> quit);

}  // namespace helvon
