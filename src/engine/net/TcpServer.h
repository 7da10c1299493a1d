#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "engine/net/Socket.h"

namespace helvon {

// Listens on the loopback interface and gives each connection a thread of its own. A SocketError ends just that
// connection. Destroying the server stops them all.
class TcpServer {
public:
    using Handler = std::function<void(const Socket& peer, const Patience& patience)>;

    // Port 0 takes a free one.
    TcpServer(int port, Handler handler);

    int Port() const { return listener_.LocalPort(); }

private:
    struct Connection {
        std::atomic<bool> ended = false;
        std::jthread thread;
    };

    void AcceptAll(const Patience& patience);

    Handler handler_;
    Socket listener_;
    std::jthread thread_;
};

}  // namespace helvon
