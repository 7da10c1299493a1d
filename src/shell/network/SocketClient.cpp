/*
 * Runs one worker thread per connection and hands what it learns to the main thread through the
 * shared queues. Run opens the socket, loops in Exchange until the stream ends, fails or is
 * stopped, and reports the end unless it was asked to stop. Arriving bytes are gathered until
 * CutFrames finds whole frames in them, and each body becomes an event. host_ and port_ have no
 * lock, so they may change only while no thread runs.
 */
#include "shell/network/SocketClient.h"

#include <array>
#include <condition_variable>
#include <utility>

#include "engine/core/LittleEndian.h"
#include "engine/core/Log.h"
#include "shell/network/Protocal.h"

namespace helvon {
namespace {

// The length counts the body alone, not these two bytes.
constexpr size_t kLengthWidth = 2;
constexpr size_t kLargestRead = 8192;
constexpr std::chrono::milliseconds kCycle{100};
constexpr double kConnectSeconds = 15;

void SleepOneCycle(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nobody notifies this condition: the wait ends after 100 ms, or at once when a stop is
    // requested, so Close need not sit out the cycle.
    std::condition_variable_any().wait_for(lock, stop, kCycle, [] { return false; });
}

}  // namespace

void SocketClient::Connect(std::string host, int port) {
    Close();
    if (!std::in_range<uint16_t>(port)) return Log::Error("{} is not a port", port);
    host_ = std::move(host);
    port_ = port;
    // Set before the thread exists, so that the link does not look idle until the thread's first
    // step.
    queues_.busy = true;
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void SocketClient::Send(std::string body) {
    if (body.size() > ByteBuffer::kLongestBlock) {
        throw Error("a message of {} bytes is longer than the {} that fit", body.size(), ByteBuffer::kLongestBlock);
    }
    queues_.outgoing.Push(std::move(body));
    if (connected_) queues_.busy = true;
}

void SocketClient::Close() {
    // Assigning over a running jthread requests its stop and joins it, so the old connection can
    // queue nothing after this.
    thread_ = {};
}

void SocketClient::Run(const std::stop_token& stop) {
    if (const std::optional<Socket> link = Open(stop)) {
        connected_ = true;
        Queue(Protocal::Connect);
        try {
            Exchange(*link, stop);
            if (!stop.stop_requested()) ReportEnd(Protocal::Disconnect, "the stream has ended");
        } catch (const SocketError& error) {
            if (!stop.stop_requested()) ReportEnd(Protocal::Exception, error.what());
        }
    }
    connected_ = false;
    // Comes after the last event is queued, so whoever sees the link idle can already find that
    // event.
    queues_.busy = false;
}

std::optional<Socket> SocketClient::Open(const std::stop_token& stop) {
    try {
        return Socket::Connect(host_, port_, {stop, kConnectSeconds});
    } catch (const SocketError&) {
        if (!stop.stop_requested()) Queue(Protocal::Disconnect);
    } catch (const Error&) {
        Log::Error("address.Length == 0");
    }
    return std::nullopt;
}

void SocketClient::Exchange(const Socket& link, const std::stop_token& stop) {
    std::string received;
    for (; !stop.stop_requested(); SleepOneCycle(stop)) {
        const bool hasSent = SendQueued(link, stop);
        if (link.IsReadable()) {
            std::array<char, kLargestRead> bytes;
            const size_t count = link.Receive(bytes.data(), bytes.size(), {stop});
            if (count == 0) return;
            for (std::string& body : CutFrames(received.append(bytes.data(), count)))
                Queue(Protocal::ProtobuffMessage, std::move(body));
        }
        // A send keeps the link busy for one more cycle, which gives the answer time to arrive.
        queues_.busy = hasSent || link.IsReadable();
    }
}

bool SocketClient::SendQueued(const Socket& link, const std::stop_token& stop) {
    bool hasSent = false;
    while (!stop.stop_requested()) {
        const std::optional<std::string> body = queues_.outgoing.Pop();
        if (!body) break;
        std::string frame;
        AppendLittleEndian(frame, body->size(), kLengthWidth);
        try {
            link.Send(frame + *body, {stop});
        } catch (const SocketError&) {
            Log::Error("client.connected----->>false ip:{} port:{}", host_, port_);
            throw;
        }
        hasSent = true;
    }
    return hasSent;
}

std::vector<std::string> SocketClient::CutFrames(std::string& received) {
    std::vector<std::string> bodies;
    std::string_view rest = received;
    // An empty frame is cut only when another byte has followed it.
    while (rest.size() > kLengthWidth) {
        const size_t length = FromLittleEndian(rest.substr(0, kLengthWidth));
        // With 03 00 a b c 05 00 x, the first pass cuts "abc" and five bytes; the second finds
        // length 5 but three bytes where seven are needed, and stops. Those three stay in
        // `received` for the next read.
        if (rest.size() < kLengthWidth + length) break;
        bodies.emplace_back(rest.substr(kLengthWidth, length));
        rest.remove_prefix(kLengthWidth + length);
    }
    received.erase(0, received.size() - rest.size());
    return bodies;
}

void SocketClient::ReportEnd(int code, std::string_view reason) {
    connected_ = false;
    Log::Error("Connection was closed by the server:>{} Distype:>{}", reason,
               code == Protocal::Exception ? "Exception" : "Disconnect");
    std::string bytes;
    // Code 102 travels as the bytes 66 00.
    AppendLittleEndian(bytes, code, sizeof(uint16_t));
    Queue(code, std::move(bytes));
}

void SocketClient::Queue(int code, std::string bytes) {
    queues_.events.Push({code, std::make_shared<ByteBuffer>(std::move(bytes))});
}

}  // namespace helvon
