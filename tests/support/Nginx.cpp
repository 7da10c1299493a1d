/*
 * Runs nginx as a child process with a configuration written into a temporary folder, which also
 * holds its pid file and, for HTTPS, its key and certificate. The constructor makes the
 * certificate once and then tries to start the server, with a newly picked port each time.
 */
#include "support/Nginx.h"

#include "engine/core/Files.h"
#include "engine/net/Socket.h"

namespace helvon {
namespace {

// A format string for fmt, hence the doubled braces. With no daemon and no master, the process
// that was started is the server itself, so IsRunning tells the truth about it.
constexpr const char* kConfiguration = R"(
daemon off;
master_process off;
pid {0}/pid;
events {{ }}
http {{
    access_log off;
    sendfile on;
    client_body_temp_path {0}; proxy_temp_path {0}; fastcgi_temp_path {0}; uwsgi_temp_path {0}; scgi_temp_path {0};
    server {{ listen 127.0.0.1:{1} {2}; root "{3}"; }}
}})";

}  // namespace

Nginx::Nginx(const std::string& root, bool secure) {
    if (secure) {
        Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                 folder_ / "key", "-out", folder_ / "certificate"})
            .Wait();
    }
    // It cannot choose a port itself, and another test may take the one that was free a moment ago.
    for (int tries = 0; tries < 3; ++tries) {
        if (TryStart(root, secure)) return;
    }
    throw Error("nginx did not start: {}", process_->Output());
}

bool Nginx::TryStart(const std::string& root, bool secure) {
    // The system picks a free port for this socket, which is closed again at the end of the
    // statement, before nginx needs the port.
    const int port = Socket::Listen(0).LocalPort();
    const std::string tls = fmt::format(
        "ssl; ssl_protocols TLSv1.3; ssl_certificate {0}/certificate; ssl_certificate_key {0}/key", folder_.Path());
    url_ = fmt::format("{}://127.0.0.1:{}/", secure ? "https" : "http", port);
    WriteFile(folder_ / "conf", fmt::format(kConfiguration, folder_.Path(), port, secure ? tls : "", root));
    // Errors go to stderr and so into Output(), which the constructor puts in its exception.
    process_.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-e", "stderr", "-c", folder_ / "conf"});
    // The file is written once the port is open.
    return Eventually([&] { return FileExists(folder_ / "pid") || !process_->IsRunning(); }) && process_->IsRunning();
}

}  // namespace helvon
