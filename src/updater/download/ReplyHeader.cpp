/*
 * Parses a reply header byte by byte, so it may be split anywhere between calls to Take. Line ends
 * are checked there, and EndLine interprets each finished line.
 */
#include "updater/download/ReplyHeader.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace helvon {
namespace {

constexpr size_t kLargestHeader = 64 << 10;

}  // namespace

std::string_view ReplyHeader::Take(std::string_view bytes) {
    for (; !bytes.empty() && !isComplete_; bytes.remove_prefix(1)) {
        const char byte = bytes.front();
        // A carriage return and a line feed come together or not at all.
        if (++size_ > kLargestHeader || afterReturn_ != (byte == '\n')) throw Error("incorrect response header");
        afterReturn_ = byte == '\r';
        if (byte == '\n') {
            EndLine();
        } else if (!afterReturn_) {
            line_ += byte;
        }
    }
    return bytes;
}

void ReplyHeader::EndLine() {
    // "HTTP/1.1 200 OK" is split at spaces and gives "200". With fewer than two parts the status
    // stays empty.
    const std::vector<std::string> parts = Split(line_, hasStatusLine_ ? ':' : ' ');
    if (!hasStatusLine_) {
        if (parts.size() >= 2) status_ = Trim(parts[1]);
    } else if (line_.empty()) {
        // Only an empty line after the status line ends the header.
        isComplete_ = true;
    } else if (parts.size() < 2) {
        throw Error("incorrect response header:{}", line_);
    } else if (ToLower(Trim(parts[0])) == "content-length") {
        contentLength_ = parts[1];
    }
    hasStatusLine_ = true;
    line_.clear();
}

std::optional<int> ReplyHeader::ContentLength() const {
    if (!contentLength_) return std::nullopt;
    // Text that is no number becomes -1 and is refused together with negative lengths.
    const int length = ParseInt(*contentLength_).value_or(-1);
    if (length < 0) throw Error("incorrect content-length");
    return length;
}

}  // namespace helvon
