#include "shell/boot/ClientRunningRecordManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "shell/config/AppConst.h"
#include "shell/sdk/SDKManager.h"
#include "shell/util/ServiceField.h"

namespace helvon {
namespace {

// One silent server must not hold the later points back for ever.
constexpr double kTimeoutSeconds = 10;

struct RecordState : Service {
    Ref<ClientRunningRecordManager> instance;
    std::string UNIKEY;  // Tells the starts of one device apart.
};

RecordState& State() {
    return World::Current().Get<RecordState>();
}

void SendAndForget(const std::string& url, std::string_view complaint) {
    try {
        WebRequest::Send({.url = url, .timeout = kTimeoutSeconds, .inOrder = true});
    } catch (const std::exception&) {
        Log::Error("{}{}", complaint, url);
    }
}

}  // namespace

Ref<ClientRunningRecordManager> ClientRunningRecordManager::GetInstance() {
    return State().instance;
}

void ClientRunningRecordManager::OnCreate() {
    State().instance = this;
    State().UNIKEY = Time::Now().Format();
    GetObject().KeepAlive();
}

void ClientRunningRecordManager::SendPoint(const std::string& recordPoint, const std::string& pointParam,
                                           const std::string& reason) {
    if (recordPoint == kBootSeries && Preferences::GetString(SEND_DEVICE_POINT, "true") == "false") return;

    const SdkState& sdk = SDKManager::State();
    const std::string account = sdk.LoginResult ? sdk.LoginResult->accountid : "";
    // The server expects the doubled slash and the key "accoutId".
    const std::string url = fmt::format(
        "{}/clientRunningRecord?platform={}&deviceId={}&recordPoint={}&pointParam={}&accoutId={}&BundleID={}&reason={}"
        "&device={}&unique={}",
        AppConst::PackgerConfigURL(), UrlEncode(SDKManager::GetSDKType()), UrlEncode(SDKManager::GetDeviceId()),
        UrlEncode(recordPoint), UrlEncode(pointParam), UrlEncode(account), UrlEncode(SDKManager::GetBundleID()),
        UrlEncode(reason), UrlEncode(Device::Model()), UrlEncode(State().UNIKEY));
    SendAndForget(url, "1请求异常");
    if (sdk.InitSuccess) SDKManager::SendCountEvent(recordPoint, pointParam);
}

void ClientRunningRecordManager::SendMD5ErrorURL(const std::string& md5ErrorURL, int cdnIndex) {
    const std::string url =
        fmt::format("{}/md5error?deviceId={}&md5url={}&BundleID={}&CDNIndex={}", AppConst::PackgerConfigURL(),
                    UrlEncode(SDKManager::GetDeviceId()), UrlEncode(Split(md5ErrorURL, '?').front()),
                    UrlEncode(SDKManager::GetBundleID()), cdnIndex);
    SendAndForget(url, "2请求异常");
}

void RecordBootPoint(const std::string& point) {
    if (const auto records = State().instance) records->SendPoint(ClientRunningRecordManager::kBootSeries, point);
}

void RecordUpdatePoint(const std::string& point, const std::string& reason) {
    if (const auto records = State().instance)
        records->SendPoint(ClientRunningRecordManager::kUpdateSeries, point, reason);
}

REFLECT(ClientRunningRecordManager, Component) {
    ServiceField<&RecordState::UNIKEY>(type, "UNIKEY");
    type.constant("SEND_DEVICE_POINT", ClientRunningRecordManager::SEND_DEVICE_POINT, Lua)
        .method("GetInstance", &ClientRunningRecordManager::GetInstance, Lua)
        .method("SendPoint", &ClientRunningRecordManager::SendPoint, Lua)
        .defaults("")
        .method("SendMD5ErrorURL", &ClientRunningRecordManager::SendMD5ErrorURL, Lua);
}

}  // namespace helvon
