#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace helvon {

// One web server on the loopback interface. It answers from its construction to its destruction.
class HttpService {
public:
    // Port 0 takes a free one. Throws when the port is taken.
    HttpService(int port, const std::function<void(httplib::Server&)>& addRoutes);
    ~HttpService();

    int Port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace helvon
