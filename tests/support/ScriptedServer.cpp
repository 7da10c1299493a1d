/*
 * Reads HTTP requests from a connection and hands each one, with the connection itself, to the
 * test's script. Serve goes on with further requests on the same connection until an exception
 * from a socket or from the script ends it. The targets are shared between the server's threads
 * and the test, under a mutex.
 */
#include "support/ScriptedServer.h"

#include "engine/core/Strings.h"

namespace helvon {
namespace {

std::string ReceiveSome(const Socket& peer, const Patience& patience) {
    char block[4096];
    const size_t count = peer.Receive(block, sizeof block, patience);
    // Zero bytes mean that the peer has closed. Without the exception, the loops that wait for
    // more would spin forever.
    if (count == 0) throw SocketError(ECONNRESET);
    return {block, count};
}

// The name must be spelled exactly so. A request without it counts as one with no body.
size_t AnnouncedLength(const std::string& head) {
    constexpr std::string_view kName = "Content-Length: ";
    const size_t found = head.find(kName);
    return found == std::string::npos ? 0 : std::stoul(head.substr(found + kName.size()));
}

}  // namespace

void Exchange::Answer(std::string_view content, std::string_view status) const {
    Send(fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, content.size(), content));
}

void Exchange::HangUp() const {
    throw SocketError(ECONNABORTED);
}

void Exchange::Stall() const {
    while (true) ReceiveSome(peer, patience);
}

void Exchange::Flood() const {
    const std::string zeros(1 << 16, '0');
    while (true) Send(zeros);
}

// server_ is the last member, so the script, the mutex and the list exist before a connection can
// reach Serve, and they outlive the server at the end.
ScriptedServer::ScriptedServer(std::function<void(const Exchange&)> script)
    : script_(std::move(script)),
      server_(0, [this](const Socket& peer, const Patience& patience) { Serve(peer, patience); }) {}

// The slash is already there: Url("a?b=1") asks for the target "/a?b=1".
std::string ScriptedServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}/{}", server_.Port(), path);
}

std::vector<std::string> ScriptedServer::Targets() const {
    const std::scoped_lock lock(mutex_);
    return targets_;
}

void ScriptedServer::Serve(const Socket& peer, const Patience& patience) {
    while (true) {
        std::string bytes;
        while (!Contains(bytes, "\r\n\r\n")) bytes += ReceiveSome(peer, patience);
        // The 4 keeps the blank line in the head, so the body starts right after it.
        const std::string head = bytes.substr(0, bytes.find("\r\n\r\n") + 4);
        while (bytes.size() < head.size() + AnnouncedLength(head)) bytes += ReceiveSome(peer, patience);
        // The target is the second word of the request line: "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
        const Exchange exchange{head, Split(head, ' ').at(1), bytes.substr(head.size()), peer, patience};
        {
            // Recorded before the script answers, so a client that has its answer finds the
            // request in Targets. The lock is released before the script runs, which may stall for
            // long.
            const std::scoped_lock lock(mutex_);
            targets_.push_back(exchange.target);
        }
        script_(exchange);
    }
}

std::string DeadUrl() {
    // Not a freed port: a test that runs beside this one might be given it.
    return "http://127.0.0.1:1/";
}

}  // namespace helvon
