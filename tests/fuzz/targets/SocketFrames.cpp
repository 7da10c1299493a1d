#include "engine/core/Error.h"
#include "fuzz/FuzzTarget.h"
#include "shell/network/ByteBuffer.h"
#include "shell/network/SocketClient.h"

namespace helvon {
namespace {

constexpr size_t kOperations = 8;

// Reads the message as a handler of the game might, one kind of value after another, until one does not fit.
void ReadMessage(std::string body, std::string_view operations) {
    ByteBuffer message(std::move(body));
    try {
        for (size_t i = 0;; ++i) {
            switch (operations.empty() ? 6 : static_cast<uint8_t>(operations[i % operations.size()]) % 7) {
                case 0: message.ReadByte(); break;
                case 1: message.ReadShort(); break;
                case 2: message.ReadInt(); break;
                case 3: message.ReadLong(); break;
                case 4: message.ReadFloat(); break;
                case 5: message.ReadDouble(); break;
                default: message.ReadBytes(); break;
            }
        }
    } catch (const Error&) {
    }
    message.Close();
}

}  // namespace

// What the game server sends. The first byte gives the size of the pieces in which the bytes arrive, the next eight
// the order in which each message is read.
HELVON_FUZZ_TARGET(SocketFrames) {
    if (input.size() < 1 + kOperations) return;
    const size_t pieceSize = static_cast<uint8_t>(input.front()) * 4 + 1;
    const std::string_view operations = input.substr(1, kOperations);
    input.remove_prefix(1 + kOperations);
    std::string received;
    while (!input.empty()) {
        const std::string_view piece = input.substr(0, pieceSize);
        input.remove_prefix(piece.size());
        for (std::string& body : SocketClient::CutFrames(received.append(piece)))
            ReadMessage(std::move(body), operations);
    }
}

}  // namespace helvon
