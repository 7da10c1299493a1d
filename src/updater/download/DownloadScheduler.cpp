/*
 * Works off a list of files frame by frame until as many are installed as were wanted.
 * StartDownloads moves a file from waiting_ to running_, where its address is the key. The
 * client's completion queues a result, which Pump takes and Settle turns into an installed file or
 * a return to the end of waiting_. Clients are pooled in between, and Start and Dispose both clear
 * all of this state.
 */
#include "updater/download/DownloadScheduler.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Guard.h"
#include "engine/reflect/Reflect.h"
#include "shell/config/AppConst.h"
#include "shell/lua/LuaHelper.h"
#include "shell/util/Util.h"
#include "updater/DataFolder.h"
#include "updater/GameManager.h"
#include "updater/UpdatePoint.h"
#include "updater/UpdateScreens.h"

namespace helvon {
namespace {

constexpr float kSampleSeconds = 1;
constexpr float kSaveSeconds = 1;

// Gives why the file could not take its name, or nothing.
std::string Install(const ZuDownLoadFile& file) {
    try {
        // The record is set only after the rename, so a failed rename leaves the manifest's entry
        // as it was. The caller treats the returned text like a failed download.
        DataFolder::ClearTheWay(Util::DataPath(), file.file);
        RenameFile(file.partFile, file.file);
        DataFolder::Current().manifest.value().SetLocalData(file.data);
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

// Only ever a part file: a failed download takes no installed file with it.
void RemovePart(const ZuDownLoadFile& file) {
    if (!file.partFile.starts_with(DataFolder::PartFolder())) return;
    if (FileExists(file.partFile)) Guard([&] { RemoveFile(file.partFile); });
}

}  // namespace

void DownloadScheduler::Start(std::vector<ZuDownLoadFile> files) {
    // Ends the earlier run first, so that none of its results can be counted in the new one.
    Dispose();
    waiting_ = std::move(files);
    wanted_ = Count(waiting_);
    installed_ = 0;
    sumBytes_ = 0;
    for (const ZuDownLoadFile& file : waiting_) sumBytes_ += static_cast<double>(file.data.Length);
    receivedBytes_ = speed_ = bytesAtLastSample_ = failuresInARow_ = 0;
    status_ = DownStatus::Downloading;
}

void DownloadScheduler::Dispose() {
    for (auto& [url, download] : running_) {
        // Close waits for the worker, which gives up the part file and still queues a last result.
        // So the part is removed after Close, and results_ is cleared only when the clients are
        // gone.
        download.client->Close();
        RemovePart(download.file);
    }
    running_.clear();
    waiting_.clear();
    idleClients_.clear();
    results_.clear();
    // A scheduler that was never started stays at DownloadBegin, which Pump also ignores.
    if (status_ != DownStatus::DownloadBegin) status_ = DownStatus::DownloadFinished;
}

void DownloadScheduler::Pump(float frameSeconds) {
    if (status_ == DownStatus::DownloadBegin || status_ == DownStatus::DownloadFinished) return;
    if (status_ != DownStatus::WaitForContinue) CalculateDownloadSpeed(frameSeconds);
    if (status_ == DownStatus::Downloading) StartDownloads();
    // After the failure limit nothing new starts, but downloads already running are still settled.
    // Once none is left, the offer is made again and the status waits for the player.
    if (status_ == DownStatus::DownloadError && running_.empty()) {
        OfferRetry();
        status_ = DownStatus::WaitForContinue;
    }
    // Comes before the results are taken, because the early returns below would otherwise skip it.
    TrySaveFiles(frameSeconds);

    // One failure ends the frame's work, and so does a result of no running download, which is dropped.
    while (const std::optional<ZuDownloadResult> result = TakeResult()) {
        if (!running_.contains(result->url))
            return Log::Error("no running download awaits the result of {}", result->url);
        if (!Settle(*result)) return;
    }
    UpdateScreens::ShowDownloads(sumBytes_, receivedBytes_, speed_);
    if (HasAllFiles()) status_ = DownStatus::DownloadFinished;
}

void DownloadScheduler::StartDownloads() {
    while (Count(running_) < settings.maxDownloads) {
        // Two files may have reached one address, through bases that lie inside one another: the later waits.
        const auto next = std::find_if(waiting_.rbegin(), waiting_.rend(),
                                       [&](const ZuDownLoadFile& file) { return !running_.contains(file.url); });
        if (next == waiting_.rend()) return;
        // The address is copied because the file is moved into running_ in the next statement.
        const std::string url = next->url;
        const auto& [file, client] = running_.emplace(url, Running{std::move(*next), GetWebClient()}).first->second;
        // Turns the reverse iterator into a forward one to the same element: for the last file,
        // std::next(next).base() is end() - 1.
        waiting_.erase(std::next(next).base());
        // Counted before the call, because a client that cannot prepare the download completes
        // inside it and lowers the count there. Its result is queued like any other, so the entry
        // in running_ holds its slot until Settle.
        ++DataFolder::Current().downloadsUnderWay;
        client->DownloadFileAsync(url, file.partFile, file.data.Length);
    }
}

std::unique_ptr<IZuWebClient> DownloadScheduler::GetWebClient() {
    if (!idleClients_.empty()) {
        std::unique_ptr<IZuWebClient> oldest = std::move(idleClients_.front());
        idleClients_.pop_front();
        return oldest;
    }
    std::unique_ptr<IZuWebClient> client = IZuWebClient::Create(settings.clientType);
    client->TimeOut = DOWNLOAD_TIMEOUT;
    client->ReadWriteTimeOut = DOWNLOAD_TIMEOUT;
    client->DownloadProgressChanged = [this](IZuWebClient& sender, const ZuDownloadProgressChangedEventArgs& e) {
        // Reports give the total so far, so only the growth is added: reports of 100 and then 250
        // add 100 and 150.
        receivedBytes_ += e.BytesReceived - std::exchange(sender.BytesReceived, e.BytesReceived);
    };
    // The folder's counter is looked up here and captured, so the worker does not call
    // DataFolder::Current itself.
    client->DownloadFileCompleted = [this,
                                     &underWay = DataFolder::Current().downloadsUnderWay](ZuDownloadResult result) {
        const std::scoped_lock lock(resultsMutex_);
        results_.push_back(std::move(result));
        --underWay;
    };
    return client;
}

std::optional<ZuDownloadResult> DownloadScheduler::TakeResult() {
    const std::scoped_lock lock(resultsMutex_);
    if (results_.empty()) return std::nullopt;
    ZuDownloadResult result = std::move(results_.front());
    results_.pop_front();
    return result;
}

// The address must be in running_, as Pump checks first; otherwise the extracted node would be
// empty. The client is pooled whatever the outcome.
bool DownloadScheduler::Settle(const ZuDownloadResult& result) {
    auto [file, client] = std::move(running_.extract(result.url).mapped());
    idleClients_.push_back(std::move(client));

    // A checksum is compared only when the transfer itself succeeded. On a mismatch the error text
    // stays empty and Install is not called, so isWrong alone marks that case. A failed Install
    // counts as a download failure.
    const bool isWrong = result.error.empty() && result.md5 != file.data.MD5;
    const std::string error = result.error.empty() && !isWrong ? Install(file) : result.error;
    if (!isWrong && error.empty()) {
        ++installed_;
        failuresInARow_ = 0;
        UpdatePoint::Send(UpdatePoint::Downloaded, result.url);
        return true;
    }
    isWrong ? ReportWrongChecksum(file, result) : Log::Error("下载{}出错:{}", result.url, error);
    OnDownloadError(result.downByte, std::move(file));
    UpdatePoint::Send(isWrong ? UpdatePoint::WrongChecksum : UpdatePoint::DownloadFailed, result.url);
    return false;
}

void DownloadScheduler::ReportWrongChecksum(const ZuDownLoadFile& file, const ZuDownloadResult& result) {
    UpdatePoint::ReportWrongChecksum(file.url, file.cdnIndex);
    Log::Error("MD5不一样,文件：{},本地文件MD5:{} 大小{},服务器MD5:{},大小{},ip:{}", file.data.FileName, result.md5,
               result.downByte, file.data.MD5, file.data.Length, AppConst::ClientIP());
}

void DownloadScheduler::OnDownloadError(int64_t downByte, ZuDownLoadFile file) {
    // The file will be fetched from its beginning again, so the bytes of this attempt leave the
    // total, which would otherwise count them twice.
    receivedBytes_ -= downByte;
    RemovePart(file);
    waiting_.emplace_back(std::move(file)).OnError();
    // Ten failures in a row are let pass and the eleventh stops new downloads. The file is already
    // back in waiting_, so a retry finds it there.
    if (++failuresInARow_ <= MAX_DOWNLOAD_ERROR_COUNT) return;
    status_ = DownStatus::DownloadError;
    Log::Error("Download error downloadErrorCount:{}", failuresInARow_);
    OfferRetry();
}

void DownloadScheduler::OfferRetry() {
    // The pop-up may outlive the manager, and with it this scheduler.
    UpdateScreens::OfferRetryOrQuit([this, owner = LuaHelper::GetGameManager()] {
        // An answer given after all files are in place changes nothing. Otherwise the count starts
        // anew, so the retry has the full number of failures again.
        if (!owner || HasAllFiles()) return;
        failuresInARow_ = 0;
        status_ = DownStatus::Downloading;
    });
}

void DownloadScheduler::CalculateDownloadSpeed(float frameSeconds) {
    sinceLastSample_ += frameSeconds;
    // The limit must be passed, not just reached: with frames of 0.25 seconds the fifth takes the
    // sample.
    if (sinceLastSample_ <= kSampleSeconds) return;
    sinceLastSample_ = 0;
    // Read once, because workers may add bytes meanwhile and the difference and the stored sample
    // must agree. A failed file can lower the total, say from 1000 to 700, which gives a speed of
    // 0 and not -300.
    const int64_t received = receivedBytes_;
    speed_ = std::max<int64_t>(0, received - std::exchange(bytesAtLastSample_, received));
}

void DownloadScheduler::TrySaveFiles(float frameSeconds) {
    sinceLastSave_ += frameSeconds;
    if (sinceLastSave_ <= kSaveSeconds) return;
    sinceLastSave_ = 0;
    DataFolder::Current().SaveFiles();
}

REFLECT(DownStatus) {
    type.values({"DownloadBegin", "Downloading", "DownloadError", "WaitForContinue", "DownloadFinished"})
        .exported("Helvon");
}

}  // namespace helvon
