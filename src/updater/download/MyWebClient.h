#pragma once

#include <stop_token>
#include <string>

#include "engine/net/WebSession.h"

namespace helvon {

// The engine's web downloader, with the updater's hook on every request it makes: whether the connection is kept
// for the next, and how long connecting and silence may last. It speaks HTTPS and follows redirects.
class MyWebClient {
public:
    using Sink = std::function<void(std::string_view piece)>;

    // Blocks until the body has gone to `sink`; throws what went wrong.
    void DownloadFile(const std::string& url, const Sink& sink, const std::stop_token& stop);

    bool KeepAlive = false;
    int TimeOut = 0;           // Milliseconds that connecting may last; 0 for no limit.
    int ReadWriteTimeout = 0;  // Milliseconds that the server may keep silent; 0 for no limit.

private:
    WebQuery MakeRequest(const std::string& url) const;

    WebSession session_;
};

}  // namespace helvon
