#pragma once

#include <vector>

#include "engine/net/Socket.h"
#include "updater/download/IZuWebClient.h"

namespace helvon {

// The download client on a socket of its own: plain HTTP/1.1, a new connection for each file, made on the caller's
// thread. A reply must have status 200 and a Content-Length; redirects are not followed.
class KwWebClient final : public IZuWebClient {
public:
    ~KwWebClient() override { Close(); }

private:
    static constexpr size_t kBufferBytes = 256 << 10;

    void Prepare(const std::string& url) override;
    void Transfer(const std::string& url, const DownloadTarget& target, const Sink& sink,
                  const std::stop_token& stop) override;

    // Throws `ifClosed` when the server has closed the connection.
    std::string_view Receive(const Socket& socket, const Patience& patience, const char* ifClosed);

    Socket socket_;
    std::string request_;
    std::vector<char> buffer_ = std::vector<char>(kBufferBytes);
};

}  // namespace helvon
