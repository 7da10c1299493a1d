#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace helvon {

// Reads the status line and the fields of an HTTP reply as they arrive. A malformed or overlong header throws.
class ReplyHeader {
public:
    // Gives back the bytes that lie beyond the header's end.
    std::string_view Take(std::string_view bytes);

    bool IsComplete() const { return isComplete_; }
    const std::string& Status() const { return status_; }
    // Nothing when the reply announces none. Throws when it is no length.
    std::optional<int> ContentLength() const;

private:
    void EndLine();

    std::string line_;
    std::string status_;
    std::optional<std::string> contentLength_;
    size_t size_ = 0;
    bool afterReturn_ = false;
    bool hasStatusLine_ = false;
    bool isComplete_ = false;
};

}  // namespace helvon
