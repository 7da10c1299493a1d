/*
 * Runs one thread that accepts peers and one for each connection, all watching the same stop
 * token.
 */
#include "engine/net/TcpServer.h"

#include <list>

#include "engine/core/Log.h"

namespace helvon {
namespace {

// Lets no standard exception from the work leave the thread, which would terminate the program.
void UntilLinkFails(const std::function<void()>& work) {
    try {
        work();
    } catch (const SocketError&) {
        return;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace

TcpServer::TcpServer(int port, Handler handler)
    : handler_(std::move(handler)),
      listener_(Socket::Listen(port)),
      thread_([this](const std::stop_token& stop) { UntilLinkFails([&] { AcceptAll({stop}); }); }) {}

void TcpServer::AcceptAll(const Patience& patience) {
    std::list<Connection> connections;
    while (true) {
        Socket peer = listener_.Accept(patience);
        // Removing an ended connection joins its thread, which has almost nothing left to do.
        connections.remove_if([](const Connection& connection) { return connection.ended.load(); });
        // A list keeps elements in place, so the thread's reference stays valid as others come and
        // go.
        Connection& connection = connections.emplace_back();
        connection.thread = std::jthread([&, peer = std::move(peer)] {
            UntilLinkFails([&] { handler_(peer, patience); });
            connection.ended = true;
        });
    }
}

}  // namespace helvon
