#include "shell/boot/PackageConfigFetch.h"

#include "engine/core/Cipher.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"
#include "shell/boot/ClientRunningRecordManager.h"
#include "shell/boot/RecordPoints.h"
#include "shell/boot/TextDownload.h"
#include "shell/config/AppConst.h"
#include "shell/sdk/SDKManager.h"

namespace helvon {
namespace {

constexpr int kTriesPerSeries = 5;

// The server expects the doubled slash.
std::string RequestAddress() {
    const std::shared_ptr<LoginResultMsg>& login = SDKManager::State().LoginResult;
    return fmt::format(
        "{}/versioncontrol?action=getencode&package_name={}&sdk_language={}&choose_language={}&default_language={}"
        "&is_iphone=0",
        AppConst::PackgerConfigURL(), UrlEncode(SDKManager::GetBundleID()), UrlEncode(login ? login->language : ""),
        AppConst::GetChooseLanguage(), AppConst::GetLanguage());
}

// Null for an answer that holds no configuration; throws for one that cannot be read.
std::shared_ptr<PackageConfig> Decode(const std::string& text) {
    const std::string plain = AesDecrypt(Base64Decode(text), AppConst::RIJNDAEL_KEY());
    if (Trim(plain).empty() || ParseJson(plain).IsNil()) return nullptr;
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
    HandleAnswer(co_await DownloadCoroutine(RequestAddress(), kTriesPerSeries, &World::RequestQuit));
}

}  // namespace helvon
