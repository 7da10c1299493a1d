#include "platform/sdk/Activity.h"

#include "engine/core/Mailbox.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/sdk/PurchaseSheet.h"

namespace helvon {
namespace {

// The notch takes a third of the screen's width.
constexpr int kScreenWidthsPerNotch = 3;

// The SDK names a language as the language list does. The settings may leave it to the system.
std::string SdkLanguage() {
    const std::string& chosen = Settings::Current().sdk.language;
    if (!chosen.empty()) return chosen;
    const std::string system = Device::Language();
    if (system == "zh") return "cn";
    return system.empty() ? "en" : system;
}

Value::Map SignInDetails() {
    const SdkSettings& sdk = Settings::Current().sdk;
    return {{"userid", sdk.account},          {"accountid", sdk.account},        {"deviceId", Device::UniqueId()},
            {"packageName", sdk.packageName}, {"sessionid", Device::NewToken()}, {"isAudit", sdk.isAudit},
            {"language", SdkLanguage()}};
}

// The SDK types spell the key differently.
std::string ProductOf(const Value& fields) {
    return Unbox<std::string>(fields["productID"].IsNil() ? fields["productId"] : fields["productID"]);
}

}  // namespace

PackageInfo PackageManager::getPackageInfo(const std::string& packageName, int /*flags*/) const {
    const Settings& settings = Settings::Current();
    if (packageName != settings.sdk.packageName) throw Error("no package \"{}\" is installed", packageName);
    return {settings.versionCode, settings.appVersion};
}

void Activity::Attach(Ref<SceneObject> receiver) {
    receiver_ = receiver;
    const ScreenSettings& screen = Settings::Current().screen;
    const int notchWidth = screen.notchHeight > 0 ? screen.width / kScreenWidthsPerNotch : 0;
    Post("ReceiveNotchFitMsg", ToJson(NotchFitMsg{notchWidth, screen.notchHeight, screen.width, screen.height}));
}

void Activity::OnRecvMsgFromOrrin(const std::string& json) {
    requested.Raise(json);
    try {
        const Value fields = ParseJson(json);
        Handle({Unbox<OperateType>(fields["enSDKOperateType"].AsString()), fields});
    } catch (const Error& error) {
        Post("ReceiveExceptionFromSDK", error.what());
    }
}

std::string Activity::getPackageName() const {
    return Settings::Current().sdk.packageName;
}

bool Activity::GetSDKExitBox() const {
    return Settings::Current().sdk.hasExitBox;
}

void Activity::Handle(const Request& request) {
    using enum OperateType;
    const SdkSettings& sdk = Settings::Current().sdk;
    switch (request.operation) {
        case enOperateType_QV_Init: Reply(request, sdk.init); break;
        case enOperateType_QV_Login:
        case enOperateType_QV_SwitchAccount: Reply(request, sdk.login, SignInDetails()); break;
        case enOperateType_QV_Recharge:
        case enOperateType_QV_SpecialRecharge: Reply(request, sdk.purchase); break;
        case enOperateType_QV_PriceList: Answer(request, true, {{"priceList", Value::List()}}); break;
        case enOperateType_QV_ExitGame: Answer(request, true); break;
        // These only tell the SDK something.
        case enOperateType_QV_UserInfo:
        case enOperateType_QV_CountEvent:
        case enOperateType_QV_InitFailed: break;
        // The desktop has no such screens, and a caller must not be left waiting for one.
        default: Answer(request, false);
    }
}

void Activity::Reply(const Request& request, SdkReply reply, Value::Map details) {
    switch (reply) {
        case SdkReply::Accept: Answer(request, true, std::move(details)); break;
        case SdkReply::Refuse: Answer(request, false); break;
        case SdkReply::Ask: AskPlayer(request); break;
        case SdkReply::Ignore: break;
    }
}

void Activity::AskPlayer(const Request& request) {
    try {
        PurchaseSheet::Open(ProductOf(request.fields), [this, request](bool confirmed) { Answer(request, confirmed); });
    } catch (const Error& error) {
        Post("ReceiveExceptionFromSDK", error.what());
        Answer(request, false);
    }
}

void Activity::Answer(const Request& request, bool succeeded, Value::Map details) {
    using enum enSDKOperateResult;
    const enSDKOperateResult result = succeeded ? enOperateResult_OK : enOperateResult_Fail;
    Value::Map answer = {{"enSDKType", request.fields["enSDKType"]},
                         {"enSDKOperateType", std::to_string(static_cast<int>(request.operation))},
                         {"enSDKOperateResult", std::to_string(static_cast<int>(result))}};
    answer.insert(answer.end(), details.begin(), details.end());
    Post("ReceiveMsgFromSDK", WriteJson(answer));
}

void Activity::Post(std::string message, std::string argument) {
    World::Current().GetMailbox().Post([this, message = std::move(message), argument = std::move(argument)] {
        if (receiver_) receiver_->SendMessage(message, argument);
    });
}

REFLECT(NotchFitMsg) {
    type.field("notchWidth", &NotchFitMsg::notchWidth, Lua)
        .field("notchHeight", &NotchFitMsg::notchHeight, Lua)
        .field("realMetricsWidth", &NotchFitMsg::realMetricsWidth, Lua)
        .field("realMetricsHeight", &NotchFitMsg::realMetricsHeight, Lua);
}

}  // namespace helvon
