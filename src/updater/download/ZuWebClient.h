#pragma once

#include "engine/net/WebSession.h"
#include "updater/download/IZuWebClient.h"

namespace helvon {

// The download client on the engine's web layer. It speaks HTTPS and follows redirects.
class ZuWebClient final : public IZuWebClient {
public:
    ~ZuWebClient() override { Close(); }

private:
    void Transfer(const std::string& url, const DownloadTarget& target, const Sink& sink,
                  const std::stop_token& stop) override;

    WebSession session_;
};

}  // namespace helvon
