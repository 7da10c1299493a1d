#pragma once

// A TCP socket whose calls block, each for as long as its Patience lasts. Failures throw a SocketError. One thread
// uses a socket at a time.

#include <stop_token>
#include <string>
#include <string_view>

#include "engine/core/Error.h"

namespace helvon {

class SocketError : public Error {
public:
    explicit SocketError(int code);

    int Code() const { return code_; }  // An errno value; ECANCELED when the call was stopped.

private:
    int code_;
};

struct Patience {
    std::stop_token stop;
    double seconds = 0;       // 0 for no limit.
    bool endsAtQuit = false;  // For calls on the main thread.
};

class Socket {
public:
    // Tries the host's addresses in turn. Throws a plain Error when it has none.
    static Socket Connect(const std::string& host, int port, const Patience& patience);
    // On the loopback interface; port 0 takes a free one.
    static Socket Listen(int port);

    Socket() = default;
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket other) noexcept;
    ~Socket();

    bool IsOpen() const { return descriptor_ >= 0; }
    int LocalPort() const;
    // Whether a read would end at once: bytes are waiting, or the peer has closed.
    bool IsReadable() const;

    Socket Accept(const Patience& patience) const;
    void Send(std::string_view bytes, const Patience& patience) const;
    // Gives how many bytes came; 0 once the peer has closed.
    size_t Receive(char* buffer, size_t room, const Patience& patience) const;

private:
    explicit Socket(int descriptor);

    void Await(short event, const Patience& patience) const;

    int descriptor_ = -1;
};

}  // namespace helvon
