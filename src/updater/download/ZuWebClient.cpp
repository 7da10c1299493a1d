/*
 * Copies its settings to the MyWebClient before each transfer, so changes between downloads take
 * effect, then streams the body through it.
 */
#include "updater/download/ZuWebClient.h"

namespace helvon {

void ZuWebClient::Transfer(const std::string& url, const DownloadTarget&, const Sink& sink,
                           const std::stop_token& stop) {
    client_.KeepAlive = KeepAlive;
    client_.TimeOut = TimeOut;
    client_.ReadWriteTimeout = ReadWriteTimeOut;
    client_.DownloadFile(url, sink, stop);
}

}  // namespace helvon
