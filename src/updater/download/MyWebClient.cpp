#include "updater/download/MyWebClient.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace helvon {

void MyWebClient::DownloadFile(const std::string& url, const Sink& sink, const std::stop_token& stop) {
    WebQuery request = MakeRequest(url);
    request.sink = sink;
    const WebReply reply = session_.Fetch(std::move(request), stop);
    if (!reply.error.empty()) throw Error(reply.error);
}

WebQuery MyWebClient::MakeRequest(const std::string& url) const {
    // The web layer has one limit for connecting and for silence alike: the longer of the two holds for both.
    const int limit = std::max(TimeOut, ReadWriteTimeout);
    return {.url = url, .headers = {{"Connection", KeepAlive ? "keep-alive" : "close"}}, .timeout = limit / 1000.0};
}

}  // namespace helvon
