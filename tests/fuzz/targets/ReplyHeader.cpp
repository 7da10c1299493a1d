#include "updater/download/ReplyHeader.h"
#include "engine/core/Error.h"
#include "fuzz/FuzzTarget.h"

namespace helvon {

// The header of a download's reply, in pieces as the socket gives them: the first byte sets their size.
HELVON_FUZZ_TARGET(ReplyHeader) {
    if (input.empty()) return;
    const size_t pieceSize = static_cast<uint8_t>(input.front()) + 1;
    input.remove_prefix(1);
    ReplyHeader header;
    try {
        while (!input.empty() && !header.IsComplete()) {
            const std::string_view piece = input.substr(0, pieceSize);
            const std::string_view beyond = header.Take(piece);
            if (!beyond.empty() && !header.IsComplete()) FuzzFault("bytes were left over before the header ended");
            if (beyond.size() > piece.size() || beyond.data() + beyond.size() != piece.data() + piece.size())
                FuzzFault("what lies beyond the header is not the end of the piece");
            input.remove_prefix(piece.size());
        }
        if (header.IsComplete()) header.ContentLength();
    } catch (const Error&) {
    }
}

}  // namespace helvon
