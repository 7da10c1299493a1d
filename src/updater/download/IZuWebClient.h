#pragma once

// A download client fetches one file at a time on a worker thread of its own, which starts with the first download
// and ends promptly at Close. Each download raises exactly one completion. The two kinds of client differ only in how
// they get the body.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/reflect/Value.h"
#include "updater/download/DownloadTarget.h"

namespace helvon {

// The values are those of the package configuration's WebClientType.
enum class WebClientType { DerivedWebClient = 1, KwWebClient = 2 };

class IZuWebClient;

// One progress report of a download.
struct ZuDownloadProgressChangedEventArgs {
    int64_t BytesReceived = 0;        // Of the body so far.
    int64_t TotalBytesToReceive = 0;  // The size that the manifest gives the file.
    int32_t ProgressPercentage = 0;   // Neither client reckons one.
    Value UserState;                  // Nothing in this client.
};

// Called on the client's worker, with the client as sender.
using ZuDownloadProgressChangedEventHandler =
    std::function<void(IZuWebClient& sender, const ZuDownloadProgressChangedEventArgs& e)>;

struct ZuDownloadResult {
    std::string url;
    std::string error;     // Empty on success.
    int64_t downByte = 0;  // The sum of its progress reports.
    std::string md5;       // Of the file as it was written.
};

class IZuWebClient {
public:
    // An unknown type gives a KwWebClient.
    static std::unique_ptr<IZuWebClient> Create(WebClientType type);

    virtual ~IZuWebClient() = default;

    // `length` is the size that the manifest gives. Throws while another download runs.
    void DownloadFileAsync(std::string url, std::string fileName, int64_t length);
    // Breaks off a running download. A derived class calls this before its members go.
    void Close() { worker_ = {}; }

    // Set these before the first download. The events are raised on the worker; only the completion of a download
    // that could not be prepared comes on the caller's thread.
    int TimeOut = 0;           // Milliseconds that connecting may last; 0 for no limit.
    int ReadWriteTimeOut = 0;  // Milliseconds that the server may keep silent; 0 for no limit.
    ZuDownloadProgressChangedEventHandler DownloadProgressChanged;
    // For the progress handler, which alone touches it during a download. Each download starts it at 0.
    int64_t BytesReceived = 0;
    std::function<void(ZuDownloadResult)> DownloadFileCompleted;

protected:
    using Sink = std::function<void(std::string_view piece)>;

    // Both throw on a failure. The first runs on the caller's thread, the second on the worker.
    virtual void Prepare(const std::string& /*url*/) {}
    virtual void Transfer(const std::string& url, const DownloadTarget& target, const Sink& sink,
                          const std::stop_token& stop) = 0;

    double TimeOutSeconds() const { return TimeOut / 1000.0; }
    double ReadWriteTimeOutSeconds() const { return ReadWriteTimeOut / 1000.0; }

private:
    struct Job {
        std::string url;
        std::string fileName;
        int64_t length = 0;
    };

    void Work(const std::stop_token& stop);
    ZuDownloadResult Download(const Job& job, const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Job> job_;  // Set for as long as the client is busy.
    std::jthread worker_;
};

}  // namespace helvon
