#pragma once

// Everything that the client expects of servers, on the loopback interface. It is for development: it signs anybody
// in and keeps nothing. It runs on threads of its own for as long as it lives, and any thread may call it.
//
//     main port            /lumetAccount   /cgi-bin/gts/time5a.pr   /cdn/...
//     configuration port   /versioncontrol   /clientRunningRecord   /md5error
//     game port            see GameServer.h; the configuration names it as ServerListIP and ServerListPort

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/serve/GameServer.h"
#include "tools/serve/HttpService.h"

namespace helvon {

struct BackEndOptions {
    std::string cdnFolder;
    std::string packageConfigKey;
    // Port 0 takes a free one.
    int mainPort = 0;
    int configPort = 0;
    int gamePort = 0;
    bool logReports = false;
    // Where the clients fetch the content from, each ending in a slash. With none, the CDN folder is served here.
    std::vector<std::string> cdnUrls;
};

class BackEnd {
public:
    using Query = std::map<std::string, std::string>;

    explicit BackEnd(BackEndOptions options);

    int MainPort() const { return main_.Port(); }
    int ConfigPort() const { return config_.Port(); }
    int GamePort() const { return game_.Port(); }
    // The first of the content addresses that the configuration names.
    std::string CdnUrl() const;

    // The keys of this JSON object replace those of the package configuration. Left alone, that turns updates on and
    // describes the CDN folder as it is at the time of each request.
    void Configure(std::string_view json);
    // Answers at that path (such as "versioncontrol") with just this text; with nothing, as usual again.
    void Override(const std::string& path, std::optional<std::string> answer);
    // The clock that the time service reads, in milliseconds since 1970 UTC; with nothing, the machine's. It is called
    // on the back end's threads.
    void TellTimeBy(std::function<int64_t()> unixMilliseconds);

    // The queries that have come to that path, oldest first.
    std::vector<Query> Requests(const std::string& path) const;
    // The record points that have come, each as "series/point".
    std::vector<std::string> Points() const;

private:
    using Responder = std::function<std::string(Query& query)>;

    std::vector<std::string> CdnUrls() const;
    void AddMainRoutes(httplib::Server& server);
    void AddConfigRoutes(httplib::Server& server);
    void AddRoute(httplib::Server& server, const std::string& path, Responder respond);
    std::string Answer(const std::string& path, Query query, const Responder& respond);
    std::pair<std::string, std::string> ServedContent() const;
    std::string Configuration(Query& query) const;

    BackEndOptions options_;
    mutable std::mutex mutex_;
    std::vector<std::string> changes_;
    std::map<std::string, std::optional<std::string>> overrides_;
    std::map<std::string, std::vector<Query>> requests_;
    std::function<int64_t()> now_;
    mutable std::atomic<int> fetches_ = 0;
    // Last, so that they stop first; and the configuration speaks of the other two.
    GameServer game_;
    HttpService main_;
    HttpService config_;
};

}  // namespace helvon
