#pragma once

// The Lua game's socket. Each frame, the events that have come in go through the facade to SocketCommand, in their
// order. A handler may call anything here. If one raises an error, the events behind it wait for the next frame.

#include <optional>

#include "shell/facade/Base.h"
#include "shell/network/ByteBuffer.h"

namespace helvon {

class SocketClient;

class NetworkManager : public Manager {
public:
    NetworkManager();
    ~NetworkManager() override;

    void OnInit() { CallMethod("Start"); }
    void Unload() { CallMethod("Unload"); }
    // Calls a function of the Lua module Network.
    std::optional<Value::List> CallMethod(const std::string& function, const Value::List& arguments = {});

    // To AppConst.SocketAddress and SocketPort.
    void SendConnect();
    void CloseConnect();
    bool IsDisconnect() const;

    // Closes the buffer. One that is too long for a frame throws, and nothing of it is sent.
    void SendMessage(const std::shared_ptr<ByteBuffer>& buffer);
    static void AddEvent(int code, std::shared_ptr<ByteBuffer> data);

protected:
    void OnDestroy() override;

private:
    void OnUpdate() override;
    SocketClient& Client();

    std::unique_ptr<SocketClient> socket_;
};

}  // namespace helvon
