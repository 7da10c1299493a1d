/*
 * Makes non-blocking sockets behave like blocking calls that can be stopped. An operation is
 * tried, and when the system reports that it would have to wait, Await polls in short slices,
 * checking for a stop or the time limit between them, before the operation is tried again. Errors
 * travel through errno, so it must be read before another call can overwrite it. Each Socket owns
 * its descriptor and closes it when destroyed.
 */
#include "engine/net/Socket.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <memory>
#include <system_error>
#include <utility>

#include "engine/scene/World.h"

namespace helvon {
namespace {

// Also roughly how long a stop request can go unnoticed during a wait.
constexpr int kPollMilliseconds = 20;
// Without SOCK_NONBLOCK a call could block past its Patience; SOCK_CLOEXEC keeps the descriptor
// out of programs started by exec.
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

void SwitchOn(int descriptor, int level, int option) {
    const int on = 1;
    setsockopt(descriptor, level, option, &on, sizeof on);
}

void ThrowUnlessTemporary() {
    // EAGAIN means not ready, EINTR a signal and EINPROGRESS a connection still being made; the
    // caller goes on after these.
    if (errno != EAGAIN && errno != EINTR && errno != EINPROGRESS) throw SocketError(errno);
}

void ThrowIfStopped(const Patience& patience) {
    if (patience.stop.stop_requested() || (patience.endsAtQuit && World::QuitRequested())) throw SocketError(ECANCELED);
}

}  // namespace

SocketError::SocketError(int code) : Error(std::generic_category().message(code)), code_(code) {}

Socket::Socket(int descriptor) : descriptor_(descriptor) {
    // errno must still be that of the call that produced the descriptor.
    if (descriptor_ < 0) throw SocketError(errno);
    // Small writes go out at once instead of being held back to be merged.
    SwitchOn(descriptor_, IPPROTO_TCP, TCP_NODELAY);
}

Socket::Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

// The old descriptor moves into `other`, whose destructor closes it.
Socket& Socket::operator=(Socket other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

Socket::~Socket() {
    if (IsOpen()) close(descriptor_);
}

Socket Socket::Connect(const std::string& host, int port, const Patience& patience) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first)) {
        throw Error("cannot resolve {}: {}", host, gai_strerror(failure));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(first, &freeaddrinfo);
    for (const addrinfo* address = first;; address = address->ai_next) {
        try {
            Socket link(socket(address->ai_family, SOCK_STREAM | kSocketFlags, 0));
            if (connect(link.descriptor_, address->ai_addr, address->ai_addrlen) != 0) ThrowUnlessTemporary();
            // Each address gets the full time limit afresh.
            link.Await(POLLOUT, patience);
            int failure = 0;
            socklen_t size = sizeof failure;
            // A failed connection also wakes the poll, so only SO_ERROR tells whether it
            // succeeded.
            getsockopt(link.descriptor_, SOL_SOCKET, SO_ERROR, &failure, &size);
            if (failure) throw SocketError(failure);
            return link;
        } catch (const SocketError&) {
            // The next address gets its try; the error of the last one reaches the caller.
            if (!address->ai_next) throw;
        }
    }
}

Socket Socket::Listen(int port) {
    Socket listener(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
    // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
    SwitchOn(listener.descriptor_, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (bind(listener.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.descriptor_, SOMAXCONN) != 0) {
        throw SocketError(errno);
    }
    return listener;
}

int Socket::LocalPort() const {
    sockaddr_in6 address{};  // Both families keep the port in the same place.
    socklen_t size = sizeof address;
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

bool Socket::IsReadable() const {
    pollfd watched{descriptor_, POLLIN};
    return poll(&watched, 1, 0) > 0;
}

Socket Socket::Accept(const Patience& patience) const {
    while (true) {
        Await(POLLIN, patience);
        const int peer = accept4(descriptor_, nullptr, nullptr, kSocketFlags);
        if (peer >= 0) return Socket(peer);
        // ECONNABORTED concerns one peer that left the queue, so the listener goes on waiting.
        if (errno != ECONNABORTED) ThrowUnlessTemporary();
    }
}

void Socket::Send(std::string_view bytes, const Patience& patience) const {
    while (!bytes.empty()) {
        // Checked here too, since a send that never has to wait would not reach Await.
        ThrowIfStopped(patience);
        // With MSG_NOSIGNAL a closed peer gives an error instead of a SIGPIPE that could end the
        // process.
        const ssize_t count = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            bytes.remove_prefix(static_cast<size_t>(count));
        } else {
            ThrowUnlessTemporary();
            Await(POLLOUT, patience);
        }
    }
}

size_t Socket::Receive(char* buffer, size_t room, const Patience& patience) const {
    while (true) {
        ThrowIfStopped(patience);
        const ssize_t count = recv(descriptor_, buffer, room, 0);
        if (count >= 0) return static_cast<size_t>(count);
        ThrowUnlessTemporary();
        Await(POLLIN, patience);
    }
}

void Socket::Await(short event, const Patience& patience) const {
    // Counts slices, not clock time: a limit of 0.05 seconds allows three polls, up to 60 ms.
    for (double waited = 0; patience.seconds <= 0 || waited < patience.seconds; waited += kPollMilliseconds / 1000.0) {
        ThrowIfStopped(patience);
        pollfd watched{descriptor_, event};
        // Errors and hang-ups count as ready as well; the caller's next socket call reports them.
        if (poll(&watched, 1, kPollMilliseconds) > 0) return;
    }
    throw SocketError(ETIMEDOUT);
}

}  // namespace helvon
