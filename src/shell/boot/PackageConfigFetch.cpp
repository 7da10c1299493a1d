#include "shell/boot/PackageConfigFetch.h"

#include "engine/core/Cipher.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/WebSession.h"
#include "engine/reflect/Json.h"
#include "shell/boot/ClientRunningRecordManager.h"
#include "shell/boot/RecordPoints.h"
#include "shell/config/AppConst.h"
#include "shell/launcher/LauncherText.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/sdk/SDKManager.h"

namespace helvon {
namespace {

constexpr int kTriesPerSeries = 5;
constexpr double kTimeoutSeconds = 10;
constexpr double kPauseBetweenTries = 1;

// The server expects the doubled slash.
std::string RequestAddress() {
    const std::shared_ptr<LoginResultMsg>& login = SDKManager::State().LoginResult;
    return fmt::format(
        "{}/versioncontrol?action=getencode&package_name={}&sdk_language={}&choose_language={}&default_language={}"
        "&is_iphone=0",
        AppConst::PackgerConfigURL(), UrlEncode(SDKManager::GetBundleID()), UrlEncode(login ? login->language : ""),
        AppConst::GetChooseLanguage(), AppConst::GetLanguage());
}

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

Task AskToRetry() {
    const auto retry = std::make_shared<bool>(false);
    MainUIManager::ShowPopup(
        Translate(LauncherText::kNoConnection), Translate(LauncherText::kConfigFailed), [retry] { *retry = true; },
        &World::RequestQuit, Translate(LauncherText::kRetry), Translate(LauncherText::kQuit));
    co_await Until([retry] { return *retry; });
    co_await NextFrame();
}

TaskOf<std::string> DownloadCoroutine(std::string url, int tryCount) {
    for (;;) {
        std::string text = co_await TryDownload(url, tryCount);
        if (!text.empty()) co_return text;
        co_await AskToRetry();
    }
}

// Null for an answer that holds no configuration; throws for one that cannot be read.
std::shared_ptr<PackageConfig> Decode(const std::string& text) {
    const std::string plain = AesDecrypt(Base64Decode(text), AppConst::RIJNDAEL_KEY());
    if (Trim(plain).empty()) return nullptr;
    auto config = std::make_shared<PackageConfig>(FromJson<PackageConfig>(plain));
    return config->PackageNames ? config : nullptr;
}

void Accept(const std::shared_ptr<PackageConfig>& config) {
    if (config->CDNUpdateURL.empty()) {
        config->CDNUpdateURL = {config->UpdateURL};
        if (!config->AlternateUpdateURL.empty()) config->CDNUpdateURL.push_back(config->AlternateUpdateURL);
    }
    AppConst::Current().mPackageConfig = config;
    AppConst::SetLanguage(config->Languange);
    RecordUpdatePoint(ConfigPoint::kAccepted);
}

void HandleAnswer(const std::string& text) {
    AppConst::Current().IsPackageConfigLoad = true;
    try {
        if (const auto config = Decode(text)) {
            Accept(config);
        } else {
            Log::Error("text:{}", text);
        }
    } catch (const Error& error) {
        Log::Error("解析包配置异常 ex:{}|text:{}", error.what(), text);
        RecordUpdatePoint(ConfigPoint::kUnreadable, error.what());
    }
}

}  // namespace

Task LoadConfigFile() {
    RecordUpdatePoint(ConfigPoint::kRequested);
    HandleAnswer(co_await DownloadCoroutine(RequestAddress(), kTriesPerSeries));
}

}  // namespace helvon
