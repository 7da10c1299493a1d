/*
 * Fetches a body over a plain socket in two steps. Prepare builds the request and connects;
 * Transfer sends it, reads the header and passes exactly Content-Length bytes to the sink.
 * Received views point into buffer_, so each must be used up before the next Receive.
 */
#include "updater/download/KwWebClient.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/net/WebQuery.h"
#include "updater/download/ReplyHeader.h"

namespace helvon {
namespace {

constexpr std::string_view kScheme = "http://";
constexpr int kDefaultPort = 80;

struct Address {
    std::string host;
    int port = kDefaultPort;
    std::string pathAndQuery;
};

Address ParseAddress(const std::string& url) {
    if (!ToLower(url).starts_with(kScheme)) throw Error("the socket client takes only http:// addresses");
    // Drops the fragment. Without a '#', npos minus the scheme's length is still a huge count, so
    // everything is taken.
    const std::string rest = EscapeUrl(url.substr(kScheme.size(), url.find('#') - kScheme.size()));
    const size_t pathBegin = std::min(rest.find_first_of("/?"), rest.size());
    const std::vector<std::string> authority = Split(rest.substr(0, pathBegin), ':');
    // A port that does not parse becomes 0, which the range check below refuses.
    const int port = authority.size() == 1 ? kDefaultPort : ParseInt(authority[1]).value_or(0);
    if (authority.size() > 2 || port <= 0 || port > UINT16_MAX) throw Error("the address has no valid port");
    return {authority[0], port, (rest[pathBegin] == '/' ? "" : "/") + rest.substr(pathBegin)};
}

}  // namespace

void KwWebClient::Prepare(const std::string& url) {
    const Address address = ParseAddress(url);
    request_ = fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nConnection: keep-alive\r\n\r\n", address.pathAndQuery,
                           address.host);
    socket_ = Socket::Connect(address.host, address.port, {.seconds = TimeOutSeconds(), .endsAtQuit = true});
}

void KwWebClient::Transfer(const std::string&, const DownloadTarget& target, const Sink& sink,
                           const std::stop_token& stop) {
    const Socket socket = std::move(socket_);
    const Patience patience{stop, ReadWriteTimeOutSeconds()};
    socket.Send(request_, patience);

    ReplyHeader header;
    // The read that ends the header may already hold the start of the body. That rest stays in
    // received and is used before the socket is read again.
    std::string_view received;
    while (!header.IsComplete()) received = header.Take(Receive(socket, patience, "receive data error"));

    const std::optional<int> length = header.ContentLength();
    if (header.Status() != "200") throw Error("http error:{}", header.Status());
    if (!length) throw Error("the reply has no Content-Length");
    target.CheckLength(*length);

    for (size_t missing = *length; missing > 0; received = {}) {
        if (received.empty()) received = Receive(socket, patience, "receive error");
        // Bytes beyond the announced length are cut off.
        const std::string_view piece = received.substr(0, missing);
        sink(piece);
        missing -= piece.size();
    }
}

std::string_view KwWebClient::Receive(const Socket& socket, const Patience& patience, const char* ifClosed) {
    const size_t count = socket.Receive(buffer_.data(), buffer_.size(), patience);
    if (count == 0) throw Error(ifClosed);
    return {buffer_.data(), count};
}

}  // namespace helvon
