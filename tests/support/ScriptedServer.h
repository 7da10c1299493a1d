#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/net/TcpServer.h"

namespace helvon {

// One HTTP request, and the connection on which the test may answer it with any bytes at all.
struct Exchange {
    std::string head;    // The request line and the headers.
    std::string target;  // The path and the query.
    std::string body;
    const Socket& peer;
    const Patience& patience;

    std::string Path() const { return target.substr(0, target.find('?')); }

    void Send(std::string_view bytes) const { peer.Send(bytes, patience); }
    void Answer(std::string_view content, std::string_view status = "200 OK") const;
    // These three end the connection: at once, when the client gives up, and when the client has had enough zeros.
    [[noreturn]] void HangUp() const;
    [[noreturn]] void Stall() const;
    [[noreturn]] void Flood() const;
};

// A web server on a free port that does whatever its script says. The script runs on the server's threads.
class ScriptedServer {
public:
    explicit ScriptedServer(std::function<void(const Exchange&)> script);

    std::string Url(std::string_view path = "") const;
    // Of all requests so far, in the order of their arrival.
    std::vector<std::string> Targets() const;

private:
    void Serve(const Socket& peer, const Patience& patience);

    std::function<void(const Exchange&)> script_;
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    TcpServer server_;
};

// An address on this machine at which nothing listens.
std::string DeadUrl();

}  // namespace helvon
