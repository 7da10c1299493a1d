#pragma once

#include "shell/facade/Message.h"

namespace helvon {

// Hands one socket event to Lua: a message to the function that it names, all else to Network.OnSocket. The body is a
// list of the event's code and its ByteBuffer.
class SocketCommand : public ControllerCommand {
public:
    void Execute(const IMessage& message) override;
};

}  // namespace helvon
