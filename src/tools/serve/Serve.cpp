/*
 * Starts the development back end from the settings and keeps it running until a signal ends it.
 * Settings and folder are checked first, then the signals are blocked, and only then are the
 * servers built. The main thread sleeps in sigwait, and leaving the function destroys the back
 * end, which stops its servers.
 */
#include "tools/serve/Serve.h"

#include <csignal>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace helvon {
namespace {

int PortOf(const std::string& text) {
    const int port = ParseInt(text).value_or(-1);
    // Text that is no number fails like one out of range, such as 70000. 0 passes and means any
    // free port.
    if (port < 0 || port > UINT16_MAX) throw Error("\"{}\" in the settings is not a port", text);
    return port;
}

}  // namespace

BackEndOptions BackEndOptionsFor(const Settings& settings, std::string cdnFolder) {
    if (settings.packageConfigKey.empty()) throw Error("the back end needs the setting \"packageConfigKey\"");
    // Filled in by position, in the order of the fields; the game port keeps its 0.
    return {std::move(cdnFolder), settings.packageConfigKey, PortOf(settings.centerServerPort),
            PortOf(settings.packageConfigPort)};
}

void ServeUntilSignalled(const Settings& settings, const std::string& packedFolder,
                         const std::vector<std::string>& cdnUrls) {
    BackEndOptions options = BackEndOptionsFor(settings, packedFolder + "/cdn");
    // The back end appends file names directly, so an address without its final slash would run
    // into them.
    for (const std::string& url : cdnUrls) options.cdnUrls.push_back(url.ends_with('/') ? url : url + "/");
    options.logReports = true;
    if (!FolderExists(options.cdnFolder)) throw Error("there is no {}: run \"helvon pack\" first", options.cdnFolder);

    // Blocked before the servers' threads start, so that they inherit the mask.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const BackEnd backEnd(std::move(options));
    Log::Info("This back end is for development only: it signs anybody in and listens on 127.0.0.1 alone.");
    Log::Info("Content at {}, configuration on port {}, game on port {}. Ctrl+C stops it.", backEnd.CdnUrl(),
              backEnd.ConfigPort(), backEnd.GamePort());
    int signal = 0;
    // Takes the blocked signal as a return value, so the destructors still run.
    sigwait(&endings, &signal);
}

}  // namespace helvon
