#include "shell/boot/TextDownload.h"

#include "engine/core/Log.h"
#include "engine/net/WebSession.h"
#include "shell/launcher/LauncherText.h"
#include "shell/launcher/MainUIManager.h"

namespace helvon {
namespace {

constexpr double kTimeoutSeconds = 10;
constexpr double kPauseBetweenTries = 1;

// Empty when it fails.
std::string DownloadOnce(const std::string& url) {
    const WebReply reply =
        FetchBlocking({.url = url, .headers = {{"Connection", "close"}}, .timeout = kTimeoutSeconds});
    if (reply.error.empty()) return reply.Text();
    if (!World::QuitRequested()) Log::Error("DownloadCoroutine Error:{},Url:{}", reply.error, url);
    return "";
}

TaskOf<std::string> TryDownload(std::string url, int tryCount) {
    for (int i = 0; i < tryCount; ++i) {
        std::string text = DownloadOnce(url);
        if (!text.empty()) co_return text;
        co_await Seconds(kPauseBetweenTries);
        co_await NextFrame();
    }
    co_return "";
}

Task AskToRetry(std::function<void()> quit) {
    const auto retry = std::make_shared<bool>(false);
    MainUIManager::ShowPopup(
        Translate(LauncherText::kNoConnection), Translate(LauncherText::kConfigFailed), [retry] { *retry = true; },
        std::move(quit), Translate(LauncherText::kRetry), Translate(LauncherText::kQuit));
    co_await Until([retry] { return *retry; });
    co_await NextFrame();
}

}  // namespace

TaskOf<std::string> DownloadCoroutine(std::string url, int tryCount, std::function<void()> quit) {
    for (;;) {
        std::string text = co_await TryDownload(url, tryCount);
        if (!text.empty()) co_return text;
        co_await AskToRetry(quit);
    }
}

}  // namespace helvon
