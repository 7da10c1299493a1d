/*
 * Hands one job at a time from the caller to a worker thread and reports the outcome through
 * DownloadFileCompleted, which must be set. The mutex guards the handover of job_, not the
 * transfer, during which job_ stays unchanged.
 */
#include "updater/download/IZuWebClient.h"

#include "updater/download/KwWebClient.h"
#include "updater/download/ZuWebClient.h"

namespace helvon {

std::unique_ptr<IZuWebClient> IZuWebClient::Create(WebClientType type) {
    if (type == WebClientType::DerivedWebClient) return std::make_unique<ZuWebClient>();
    return std::make_unique<KwWebClient>();
}

void IZuWebClient::DownloadFileAsync(std::string url, std::string fileName, int64_t length) {
    std::unique_lock lock(mutex_);
    if (job_) throw Error("WebClient does not support conccurent I/O operations.");
    try {
        Prepare(url);
    } catch (const Error& error) {
        // Unlocked first, so that the handler may start another download without a deadlock.
        lock.unlock();
        return DownloadFileCompleted({std::move(url), error.what()});
    }
    BytesReceived = 0;
    job_ = Job{std::move(url), std::move(fileName), length};
    if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    lock.unlock();
    wake_.notify_one();
}

void IZuWebClient::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        // When stopped, the wait still gives true if a job is set, so a job handed over just
        // before Close also gets its completion.
        if (!wake_.wait(lock, stop, [this] { return job_.has_value(); })) return;
        lock.unlock();
        ZuDownloadResult result = Download(*job_, stop);
        lock.lock();
        // Cleared before the completion is raised, because the receiver may then give this client
        // its next job.
        job_.reset();
        lock.unlock();
        DownloadFileCompleted(std::move(result));
    }
}

ZuDownloadResult IZuWebClient::Download(const Job& job, const std::stop_token& stop) {
    ZuDownloadResult result{job.url};
    try {
        DownloadTarget target(job.fileName, job.length);
        const Sink sink = [&](std::string_view piece) {
            target.Write(piece);
            result.downByte += std::ssize(piece);
            if (DownloadProgressChanged) DownloadProgressChanged(*this, {result.downByte, job.length});
        };
        Transfer(job.url, target, sink, stop);
        result.md5 = target.Finish();
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    return result;
}

}  // namespace helvon
