/*
 * Runs a single chat room over framed TCP messages. Serve seats a player for as long as the
 * connection lasts, gathers the received bytes and hands each complete frame to Handle, which
 * answers the sender alone or the whole room. Handle holds the mutex throughout, so the requests
 * of different players are dealt with one after another and everybody sees the same order. Say and
 * Send expect that lock to be held already.
 */
#include "tools/serve/GameServer.h"

#include <array>

#include "engine/core/Strings.h"

namespace helvon {
namespace {

// The most that a frame's 2-byte count can express.
constexpr size_t kLargestBody = 65535;
constexpr int kLongestName = 24;
constexpr int kLongestChat = 200;
// Sending happens under the room's lock, so one client that does not read holds up all the others
// for this long.
constexpr double kSendSeconds = 1;

struct Answer {
    const char* english;
    const char* chinese;
};

constexpr Answer kKeeper{"Keeper", "守护者"};
// Each "{}" stands for the player's name and is filled in by Handle.
constexpr std::array kAnswers{
    Answer{"Well met, {}! The fire is warm.", "幸会，{}！来烤烤火吧。"},
    Answer{"I hear you, {}. Mind the road after dark.", "听到了，{}。天黑后小心赶路。"},
    Answer{"Good to have you here, {}.", "{}，很高兴你在这里。"},
};

// Lowest byte first: 300 in a width of 2 becomes the bytes 44 and 1. Bits beyond the width are
// dropped, so the number has to fit.
std::string LittleEndian(size_t number, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

std::string Counted(std::string_view text) {
    return LittleEndian(text.size(), 4) + std::string(text);
}

// Takes a block with a 2-byte count off the front, if all of it is there. Frames and the client's strings are such.
std::optional<std::string_view> TakeBlock(std::string_view& bytes) {
    if (bytes.size() < 2) return std::nullopt;
    // The casts keep bytes above 127 from turning negative where char is signed. The bytes 44 and
    // 1 give 300.
    const size_t count = static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8;
    // Nothing has been taken off yet, so the caller can try again once more bytes have come.
    if (bytes.size() < 2 + count) return std::nullopt;
    const std::string_view block = bytes.substr(2, count);
    bytes.remove_prefix(2 + count);
    return block;
}

std::string Refusal(std::string_view reason) {
    return Counted("Network.OnRefused") + Counted(reason);
}

}  // namespace

// The server is the last member, so the mutex and the room exist before the first connection and
// outlive the last.
GameServer::GameServer(int port)
    : server_(port, [this](const Socket& socket, const Patience& patience) { Serve(socket, patience); }) {}

void GameServer::Serve(const Socket& socket, const Patience& patience) {
    // Held until the player's address is taken; otherwise another connection could join in
    // between, and back() would be that player.
    std::unique_lock entering(mutex_);
    const auto leave = [this, seat = room_.insert(room_.end(), {socket})](Player*) {
        const std::scoped_lock lock(mutex_);
        room_.erase(seat);
    };
    // The deleter gives up the seat on every way out, exceptions included. A list keeps the other
    // seats in place when one is erased.
    const std::unique_ptr<Player, decltype(leave)> player(&room_.back(), leave);
    entering.unlock();

    std::string received;
    char block[8192];
    while (const size_t count = socket.Receive(block, sizeof block, patience)) {
        std::string_view rest = received.append(block, count);
        while (const auto body = TakeBlock(rest)) Handle(*player, *body);
        // The bodies are views into this buffer, so it is trimmed only after all of them are
        // handled. What stays is the start of an unfinished frame: with 700 bytes and 88 left
        // over, 612 go.
        received.erase(0, received.size() - rest.size());
    }
}

void GameServer::Handle(Player& player, std::string_view body) {
    const std::scoped_lock lock(mutex_);
    const auto request = TakeBlock(body);
    const auto text = TakeBlock(body);
    // One test covers both: when the name cannot be taken, the bytes stay as they are and the text
    // fails in the same way.
    if (!text) return Send(player, Refusal("a request is a name and a string"));

    if (request == "Echo") {
        // The handler's name gets a 4-byte count in place of its 2-byte one; the bytes after it go
        // back untouched.
        const std::string echo = Counted(*text) + std::string(body);
        Send(player, echo.size() <= kLargestBody ? echo : Refusal("too long"));
    } else if (request == "Join") {
        player.name = Utf16Prefix(*text, kLongestName);
        // The room counts every open connection, including players who have not joined and are
        // still called Guest.
        Send(player, Counted("Network.OnWelcome") + Counted(player.name) + LittleEndian(room_.size(), 4));
    } else if (request == "Move") {
        for (const Player& each : room_)
            Send(each, Counted("Network.OnMoved") + Counted(player.name) + Counted(Utf16Prefix(*text, kLongestChat)));
    } else if (request == "Chat") {
        Say(player.name, Utf16Prefix(*text, kLongestChat));
        // A member pointer, so that the keeper's name and the answer come in the same language.
        const auto language = Utf16Length(*text) == Count(*text) ? &Answer::english : &Answer::chinese;
        // The answers take turns across the whole room, whoever speaks: the fourth is the first
        // again.
        Say(kKeeper.*language, ReplaceAll(kAnswers[answersGiven_++ % kAnswers.size()].*language, "{}", player.name));
    } else {
        Send(player, Refusal("unknown request"));
    }
}

void GameServer::Say(std::string_view name, std::string_view text) {
    for (const Player& player : room_) Send(player, Counted("Network.OnChat") + Counted(name) + Counted(text));
}

void GameServer::Send(const Player& player, std::string_view body) {
    try {
        // The count has two bytes, so a body must not exceed kLargestBody.
        player.socket.Send(LittleEndian(body.size(), 2) + std::string(body), {.seconds = kSendSeconds});
    } catch (const SocketError&) {
        // Swallowed here so that Say still reaches the rest of the room.
        return;  // That player's own thread will find the link dead.
    }
}

}  // namespace helvon
