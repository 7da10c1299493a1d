#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Digest.h"

namespace helvon {

// Where the body of one download goes. It is written and summed as it comes, so none of it is held in memory. The
// file is made by the first byte, or by Finish. A failure throws.
class DownloadTarget {
public:
    // How far a body may run past the size that the manifest gives.
    static constexpr int64_t kAllowedExcess = 16 << 20;

    DownloadTarget(std::string path, int64_t expectedLength)
        : path_(std::move(path)), expectedLength_(expectedLength) {}

    // Throws if a body of that length is too long.
    void CheckLength(int64_t length) const;
    void Write(std::string_view bytes);
    // Closes the file and gives its MD5.
    std::string Finish();

private:
    [[noreturn]] void ThrowWriteError() const;

    std::string path_;
    int64_t expectedLength_;
    int64_t size_ = 0;
    Md5 digest_;
    std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, &std::fclose};
};

}  // namespace helvon
