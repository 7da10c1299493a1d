#include "updater/download/ZuWebClient.h"

namespace helvon {

void ZuWebClient::Transfer(const std::string& url, const DownloadTarget&, const Sink& sink,
                           const std::stop_token& stop) {
    const WebReply reply = session_.Fetch(
        {.url = url, .headers = {{"Connection", "close"}}, .timeout = TimeOutSeconds(), .sink = sink}, stop);
    if (!reply.error.empty()) throw Error(reply.error);
}

}  // namespace helvon
