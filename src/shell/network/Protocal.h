#pragma once

namespace helvon {

// The codes of the game socket's events. The Lua game may add events with codes of its own.
struct Protocal {
    static constexpr int Connect = 101;
    static constexpr int Exception = 102;   // The link failed.
    static constexpr int Disconnect = 103;  // The link did not come up, or the server closed it.
    static constexpr int OnMessage = 104;
    static constexpr int JsonMessage = 105;       // A string "module.function@argument".
    static constexpr int ProtobuffMessage = 106;  // A frame that begins with the string "module.function".
};

}  // namespace helvon
