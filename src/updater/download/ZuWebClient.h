#pragma once

#include "updater/download/IZuWebClient.h"
#include "updater/download/MyWebClient.h"

namespace helvon {

// The download client on the engine's web layer, through MyWebClient. It speaks HTTPS and follows redirects.
class ZuWebClient final : public IZuWebClient {
public:
    ~ZuWebClient() override { Close(); }

    // Unset, as the updater leaves it: each request asks the server to close the connection.
    bool KeepAlive = false;

private:
    void Transfer(const std::string& url, const DownloadTarget& target, const Sink& sink,
                  const std::stop_token& stop) override;

    MyWebClient client_;
};

}  // namespace helvon
