/*
 * Plays the client's web servers for development: account, time and content on one port, package
 * configuration and reports on another, with the game server beside them. Apart from the content
 * files, each request goes through Answer, which records its query, then gives the override for
 * that path or else calls the route's responder. The configuration is built anew for each request
 * from the content being served, with the stored changes laid over it. One mutex guards the
 * changes, overrides, recorded requests and clock, which the servers' threads share with the
 * callers.
 */
#include "tools/serve/BackEnd.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/Cipher.h"
#include "engine/core/Clock.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/WebSession.h"
#include "tools/pack/Pack.h"

namespace helvon {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRecordPath = "clientRunningRecord";
constexpr int kFailuresPerCdn = 3;
constexpr double kCdnTimeoutSeconds = 10;

// Queries bring text from outside into the answers; bytes that are not valid UTF-8 are replaced,
// where the default would throw.
std::string Written(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A missing file reads as empty, which Configuration takes to mean that there is no update.
std::string ReadIfThere(const std::string& path) {
    return FileExists(path) ? ReadFile(path) : "";
}

std::string LookUpAccount(BackEnd::Query& query) {
    const std::string& token = query["tokenkey"];
    if (token.empty()) return Written({{"ErrorNo", 1}, {"ErrorMsg", "no token"}});
    // The id comes from the token alone, so the same token gets the same account each time
    // although nothing is stored.
    const std::string id = Md5::Of(token);
    return Written({{"ErrorNo", 0},
                    {"ErrorMsg", ""},
                    {"GUID", id},
                    {"UserName", "player-" + id.substr(0, 6)},
                    {"IsRealUser", true},
                    {"IsEighteen", true}});
}

// The client takes this language over, so it must be the player's own choice where there is one.
int LanguageFor(BackEnd::Query& query) {
    // A choice that is missing, unreadable or negative gives way to the default language, and that
    // to 1. With a choice of -1 and a default of 2, the answer is 2.
    const int chosen = ParseInt(query["choose_language"]).value_or(-1);
    return chosen >= 0 ? chosen : ParseInt(query["default_language"]).value_or(1);
}

}  // namespace

// Each web server answers as soon as it is constructed, so whatever its routes read must be
// initialised before it. The configuration needs the ports of the other two, and therefore comes
// after them.
BackEnd::BackEnd(BackEndOptions options)
    : options_(std::move(options)),
      game_(options_.gamePort),
      main_(options_.mainPort, [this](httplib::Server& server) { AddMainRoutes(server); }),
      config_(options_.configPort, [this](httplib::Server& server) { AddConfigRoutes(server); }) {}

// Never empty, which CdnUrl relies on. The local address uses the port that was really bound, as
// the option may be 0.
std::vector<std::string> BackEnd::CdnUrls() const {
    if (!options_.cdnUrls.empty()) return options_.cdnUrls;
    return {fmt::format("http://127.0.0.1:{}/cdn/", MainPort())};
}

std::string BackEnd::CdnUrl() const {
    return CdnUrls().front();
}

void BackEnd::Configure(std::string_view json) {
    // Parsed here just to check it, so that bad JSON throws to the caller and not later, while a
    // client is being answered.
    if (!Json::parse(json).is_object()) throw Error("changes to the configuration are a JSON object");
    const std::scoped_lock lock(mutex_);
    changes_.emplace_back(json);
}

void BackEnd::Override(const std::string& path, std::optional<std::string> answer) {
    const std::scoped_lock lock(mutex_);
    // An empty text is still an answer; only nullopt brings the usual one back. The path has no
    // leading slash, just as the routes are registered. Content under /cdn/ does not pass through
    // here.
    overrides_[path] = std::move(answer);
}

// The function is called with the mutex held, so it must not call back into methods that take the
// lock, such as Requests, or it would wait for itself.
void BackEnd::TellTimeBy(std::function<int64_t()> unixMilliseconds) {
    const std::scoped_lock lock(mutex_);
    now_ = std::move(unixMilliseconds);
}

std::vector<BackEnd::Query> BackEnd::Requests(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    return requests_.contains(path) ? requests_.at(path) : std::vector<Query>();
}

std::vector<std::string> BackEnd::Points() const {
    std::vector<std::string> points;
    // Looking up a missing key adds an empty entry, but only to the copies that Requests returned.
    for (Query& query : Requests(kRecordPath)) points.push_back(query["recordPoint"] + "/" + query["pointParam"]);
    return points;
}

void BackEnd::AddMainRoutes(httplib::Server& server) {
    AddRoute(server, "lumetAccount", &LookUpAccount);
    // Clients skip the first two characters.
    AddRoute(server, "cgi-bin/gts/time5a.pr", [this](Query&) {
        const std::scoped_lock lock(mutex_);
        return fmt::format("0={}", now_ ? now_() : Clock(Clock::Mode::Live).UnixMilliseconds());
    });
    // Bypasses Answer, so these requests are neither recorded nor overridden. Files are read anew
    // each time, so freshly packed content is served without a restart.
    server.Get("/cdn/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> path = PathInside(options_.cdnFolder, request.matches[1].str());
        if (path && FileExists(*path)) return response.set_content(ReadFile(*path), "application/octet-stream");
        response.status = 404;
    });
}

void BackEnd::AddConfigRoutes(httplib::Server& server) {
    AddRoute(server, "versioncontrol", [this](Query& query) {
        // Encryption yields raw bytes, so Base64 comes last to make them text. An override skips
        // this step and goes out exactly as given.
        return Base64Encode(AesEncrypt(Configuration(query), options_.packageConfigKey));
    });
    // The option governs only the log; Answer has recorded the query already, and Points reads it
    // from there.
    AddRoute(server, kRecordPath, [this](Query& query) {
        if (options_.logReports)
            Log::Info("point {}/{} {}", query["recordPoint"], query["pointParam"], query["reason"]);
        return "ok";
    });
    AddRoute(server, "md5error", [this](Query& query) {
        if (options_.logReports) Log::Warning("wrong checksum at {}", query["md5url"]);
        return "ok";
    });
}

void BackEnd::AddRoute(httplib::Server& server, const std::string& path, Responder respond) {
    // The client begins some of its paths with two slashes.
    server.Get("/+" + path, [this, path, respond = std::move(respond)](const httplib::Request& request,
                                                                       httplib::Response& response) {
        response.set_content(Answer(path, {request.params.begin(), request.params.end()}, respond), "text/plain");
    });
}

// The answer is made outside the lock: that of the configuration may wait on another server.
std::string BackEnd::Answer(const std::string& path, Query query, const Responder& respond) {
    {
        const std::scoped_lock lock(mutex_);
        // Recorded before the override is looked up, so overridden requests count too. The
        // responder gets its own copy of the query, and keys that it adds do not show in the
        // record.
        requests_[path].push_back(query);
        if (overrides_[path]) return *overrides_[path];
    }
    return respond(query);
}

// The file list and the version of the content that the clients will find. On a web server of its own, that is what
// the server serves now, whatever the folder here holds: the checksum must be that of the list that the clients
// fetch. The version follows the list, so the two change together.
std::pair<std::string, std::string> BackEnd::ServedContent() const {
    if (options_.cdnUrls.empty())
        return {ReadIfThere(options_.cdnFolder + "/files.txt"), ReadIfThere(options_.cdnFolder + "/Res.txt")};
    // The growing number makes each address a new one, so that a cache on the way does not hand
    // back an old list. It is atomic because requests may run at the same time.
    WebReply reply = FetchBlocking(
        {.url = CdnUrl() + "files.txt?random=" + std::to_string(++fetches_), .timeout = kCdnTimeoutSeconds});
    if (!reply.error.empty()) {
        Log::Warning("{}files.txt cannot be had, so no client updates: {}", CdnUrl(), reply.error);
        return {};
    }
    return {reply.body, VersionOfFileList(reply.body)};
}

std::string BackEnd::Configuration(Query& query) const {
    // Fetched once, so that the update flag, the checksum and the version all describe the same
    // list.
    const auto [manifest, version] = ServedContent();
    Json config{
        {"ID", 1},
        {"Name", "Local development"},
        {"PackageNames", Json::array({query["package_name"]})},
        {"ServerListIP", "127.0.0.1"},
        {"ServerListPort", std::to_string(GamePort())},
        {"UpdateFlag", !manifest.empty()},
        {"UpdateURL", CdnUrl()},
        {"ClientIP", "127.0.0.1"},
        {"Languange", LanguageFor(query)},
        {"MultiLanguage", true},
        {"CDNUpdateURL", CdnUrls()},
        {"CDNErrorCount", kFailuresPerCdn},
        {"FilesMD5", Md5::Of(manifest)},
        {"ResVersion", version},
        {"ShowLanuageOnStart", true},
    };
    // Locked only now, because fetching the list may take as long as its timeout and would hold up
    // every other request.
    const std::scoped_lock lock(mutex_);
    // Applied in the order they were made, so the latest wins for a key. Only top-level keys are
    // merged: a nested object is replaced whole.
    for (const std::string& change : changes_) config.update(Json::parse(change));
    return Written(config);
}

}  // namespace helvon
