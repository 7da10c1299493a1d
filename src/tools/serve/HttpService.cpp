#include "tools/serve/HttpService.h"

#include <httplib.h>

#include "engine/core/Error.h"

namespace helvon {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

}  // namespace

HttpService::HttpService(int port, const std::function<void(httplib::Server&)>& addRoutes)
    : server_(std::make_unique<httplib::Server>()) {
    addRoutes(*server_);
    // A connection that stays open would hold one of the few threads, and delay the stop.
    server_->set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);

    // The library's own options would let a second server share the port unnoticed.
    const auto listener = std::make_shared<int>(-1);
    server_->set_socket_options([listener](int descriptor) {
        const int on = 1;
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listener = descriptor;
    });
    port_ = port == 0 ? server_->bind_to_any_port(kLoopback) : server_->bind_to_port(kLoopback, port) ? port : -1;
    if (port_ < 0) throw Error("cannot listen on port {}: is another helvon running?", port);
    // Its backlog of five is too short for the updater's parallel downloads.
    listen(*listener, SOMAXCONN);

    thread_ = std::jthread([this] { server_->listen_after_bind(); });
}

HttpService::~HttpService() {
    // A stop that comes before the start is lost.
    while (!server_->is_running()) std::this_thread::yield();
    server_->stop();
}

}  // namespace helvon
