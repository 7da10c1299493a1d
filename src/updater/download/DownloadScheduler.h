#pragma once

// Downloads an update's files side by side. The pump runs on the main thread, once a frame: it starts downloads on
// pooled clients, takes their results, and gives a file its name and its record only once the checksum has matched.
// A failed file is the next to start; after too many failures in a row the player is asked. The clients' threads
// touch only the byte counter and the queue of results.

#include <atomic>
#include <deque>
#include <map>
#include <vector>

#include "updater/download/IZuWebClient.h"
#include "updater/download/ZuDownLoadFile.h"

namespace helvon {

enum class DownStatus { DownloadBegin, Downloading, DownloadError, WaitForContinue, DownloadFinished };

struct DownloadSettings {
    WebClientType clientType = WebClientType::KwWebClient;
    int maxDownloads = 1;
};

class DownloadScheduler {
public:
    static constexpr int MAX_DOWNLOAD_ERROR_COUNT = 10;
    static constexpr int DOWNLOAD_TIMEOUT = 10'000;  // Milliseconds.

    ~DownloadScheduler() { Dispose(); }

    // The last of the files starts first.
    void Start(std::vector<ZuDownLoadFile> files);
    void Pump(float frameSeconds);
    // Breaks off whatever is running and closes the clients.
    void Dispose();

    DownStatus Status() const { return status_; }
    // Whether every file given to Start is in its place.
    bool HasAllFiles() const { return installed_ == wanted_; }

    DownloadSettings settings;

private:
    struct Running {
        ZuDownLoadFile file;
        std::unique_ptr<IZuWebClient> client;
    };

    void StartDownloads();
    std::unique_ptr<IZuWebClient> GetWebClient();
    std::optional<ZuDownloadResult> TakeResult();
    // Says whether the file is in its place.
    bool Settle(const ZuDownloadResult& result);
    static void ReportWrongChecksum(const ZuDownLoadFile& file, const ZuDownloadResult& result);
    void OnDownloadError(int64_t downByte, ZuDownLoadFile file);
    void OfferRetry();
    void CalculateDownloadSpeed(float frameSeconds);
    void TrySaveFiles(float frameSeconds);

    DownStatus status_ = DownStatus::DownloadBegin;
    std::vector<ZuDownLoadFile> waiting_;
    std::map<std::string, Running> running_;  // By address.
    std::deque<std::unique_ptr<IZuWebClient>> idleClients_;
    int failuresInARow_ = 0;
    int wanted_ = 0;
    int installed_ = 0;

    double sumBytes_ = 0;  // No sum of a manifest's sizes overflows a double.
    int64_t speed_ = 0;
    int64_t bytesAtLastSample_ = 0;
    float sinceLastSample_ = 0;
    float sinceLastSave_ = 0;

    std::atomic<int64_t> receivedBytes_ = 0;
    std::mutex resultsMutex_;
    std::deque<ZuDownloadResult> results_;
};

}  // namespace helvon
