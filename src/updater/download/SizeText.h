#pragma once

#include <cstdint>
#include <string>

namespace helvon {

// "1.50MB" or "0.48KB": cut, not rounded, to two decimals.
std::string GetFileSize(double bytes);
// "(2.0 KB/S)".
std::string GetDownLoadSpeed(int64_t bytesPerSecond);

}  // namespace helvon
