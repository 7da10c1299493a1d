#pragma once

// The link to the game server. A frame is a 2-byte little-endian length and that many bytes. Each connection has one
// thread, which connects and then, ten times a second, sends what is queued and reads once. All that happens goes
// into the queue of events. The operations are for the main thread.

#include <string>
#include <thread>
#include <vector>

#include "engine/net/Socket.h"
#include "shell/network/SocketQueues.h"

namespace helvon {

class SocketClient {
public:
    explicit SocketClient(SocketQueues& queues) : queues_(queues) {}

    // Closes any connection that there is.
    void Connect(std::string host, int port);
    // What is queued without a connection waits for the next. A body that no frame can carry throws.
    void Send(std::string body);
    // Causes no event.
    void Close();
    bool IsConnected() const { return connected_; }

    // Takes the whole frames off the front of what has arrived, and gives their bodies.
    static std::vector<std::string> CutFrames(std::string& received);

private:
    void Run(const std::stop_token& stop);
    std::optional<Socket> Open(const std::stop_token& stop);
    // Returns when the server closes the link or the thread is stopped.
    void Exchange(const Socket& link, const std::stop_token& stop);
    bool SendQueued(const Socket& link, const std::stop_token& stop);
    void ReportEnd(int code, std::string_view reason);
    void Queue(int code, std::string bytes = "");

    SocketQueues& queues_;
    std::string host_;
    int port_ = 0;
    std::atomic<bool> connected_ = false;
    std::jthread thread_;
};

}  // namespace helvon
