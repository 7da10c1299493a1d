#pragma once

// The sample game's server: one chat room. A frame is a 2-byte little-endian length and a body. A client's body
// begins with the request's name, and its strings have 2-byte counts; the server's begins with the name of a Lua
// handler, and its strings have 4-byte counts.
//
//     "Echo" handler bytes...   ->  handler bytes...
//     "Join" name               ->  "Network.OnWelcome" name, int32 players in the room
//     "Chat" text               ->  "Network.OnChat" name text, to the whole room; then the keeper's answer, likewise
//     "Move" command            ->  "Network.OnMoved" name command, to the whole room
//     anything else             ->  "Network.OnRefused" reason

#include <list>
#include <mutex>
#include <string>

#include "engine/net/TcpServer.h"

namespace helvon {

class GameServer {
public:
    // Port 0 takes a free one.
    explicit GameServer(int port);

    int Port() const { return server_.Port(); }

private:
    struct Player {
        const Socket& socket;
        std::string name = "Guest";
    };

    void Serve(const Socket& socket, const Patience& patience);
    void Handle(Player& player, std::string_view body);
    void Say(std::string_view name, std::string_view text);
    static void Send(const Player& player, std::string_view body);

    std::mutex mutex_;  // Over the room and over all sending, so that frames never interleave.
    std::list<Player> room_;
    size_t answersGiven_ = 0;
    TcpServer server_;
};

}  // namespace helvon
