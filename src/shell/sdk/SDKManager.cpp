/*
 * Carries requests out to the activity and sorts the answers that come back. A request is built as
 * a record, turned into JSON and sent through SendMsg2SDK. An answer is first checked by
 * IsReadable, then offered to ReceiveMsgFromSDKForInitAndLogin, and goes on to the game or Lua if
 * that does not consume it. The static methods share SdkState, which holds the outcome of the init
 * and the sign-in as well as the tables of SDK types and channels by package name.
 */
#include "shell/sdk/SDKManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/sdk/Activity.h"
#include "shell/config/AppConst.h"
#include "shell/sdk/AccountLookup.h"
#include "shell/sdk/BuiltInGame.h"
#include "shell/text/ZuTranslator.h"
#include "shell/util/ServiceField.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

constexpr int kDefaultChannel = 1;

// The values go in by position, and all three fields of MSG2SDK are strings, so a swapped pair
// would still compile.
MSG2SDK RequestFor(OperateType operation) {
    return {SDKManager::GetSDKType(), OperationName(operation), "temp"};
}

// The parser's own words are left out, because they may quote a session id.
template <class Answer>
Answer ParseAnswer(const std::string& json) {
    try {
        return FromJson<Answer>(json);
    } catch (const Error&) {
        throw Error("the SDK's answer is not the JSON of a {}", TypeOf<Answer>().name);
    }
}

// Whether the answer names the sign-in, however little else of it can be read.
bool IsSignIn(const std::string& json) {
    try {
        const Value answer = ParseJson(json);
        const Value& operation = answer["enSDKOperateType"];
        // The code may come as the string "7" or the number 7. Writing the number back as JSON
        // gives the same text, so both reach ParseInt alike.
        const std::string code = operation.GetTag() == Value::Tag::String ? operation.AsString() : WriteJson(operation);
        // A text that is no number gives an empty optional, which equals no code, so the answer is
        // then not a sign-in.
        return ParseInt(code) == static_cast<int>(OperateType::enOperateType_QV_Login);
    } catch (const Error&) {
        return false;
    }
}

// An answer comes from outside: one whose record, operation or, where it is read here, result cannot be read is
// logged and dropped before any game or the Lua game sees it. A successful sign-in is read whole here, since the
// boot waits on what it holds.
bool IsReadable(const std::string& json) try {
    const auto answer = ParseAnswer<SDKMsg>(json);
    // Throws for a code that is not a number, which the handler below turns into a logged drop.
    const OperateType operation = answer.Operation();
    // The result is read for these two operations alone; for the others it is left to whoever
    // receives the answer.
    if (operation == OperateType::enOperateType_QV_Init || operation == OperateType::enOperateType_QV_Login) {
        // Succeeded must stay on the left: it throws for an unreadable result, and with the
        // operands swapped the result of an init would go unchecked. The parsed record is thrown
        // away, because what counts here is whether parsing throws; AcceptSignIn parses it again.
        if (answer.Succeeded() && operation == OperateType::enOperateType_QV_Login)
            (void)ParseAnswer<LoginResultMsg>(json);
    }
    return true;
} catch (const Error& error) {
    Log::Error("an SDK answer is dropped: {}", error.what());
    return false;
}

}  // namespace

SdkState::SdkState() {
    for (const Edition& edition : Settings::Current().editions) {
        mSDKType.Set(edition.packageName, edition.sdkType);
        mSDKChannelID.Set(edition.packageName, edition.channelId);
    }
}

void SDKManager::OnCreate() {
    // From here on SendMsg2SDK lets requests through.
    State().instance = this;
    Activity::Current().Attach(GetObject());
}

void SDKManager::SendMsg2SDK(const std::string& json) {
    if (State().instance) Activity::Current().OnRecvMsgFromOrrin(json);
}

void SDKManager::SendRequest(OperateType operation) {
    SendMsg2SDK(ToJson(RequestFor(operation)));
}

// Sign-in, account switch and init failure go this way. SendInit does not, so an init request is
// sent even for the Null type.
void SDKManager::SendIfThereIsAnSdk(OperateType operation) {
    if (GetSDKType() != SdkType::Null) SendRequest(operation);
}

void SDKManager::SendCountEvent(const std::string& eventType, const std::string& eventContent) {
    SendMsg2SDK(
        ToJson(MSGCountEvent2SDK{RequestFor(OperateType::enOperateType_QV_CountEvent), eventType, eventContent}));
}

std::string SDKManager::GetSDKType() {
    const std::string* type = State().mSDKType.Find(GetBundleID());
    return type ? *type : SdkType::Pelko;
}

int SDKManager::GetChannelID() {
    const int* channel = State().mSDKChannelID.Find(GetBundleID());
    return channel ? *channel : kDefaultChannel;
}

std::string SDKManager::GetBundleID() {
    return Activity::Current().getPackageName();
}

int SDKManager::GetVersionCode() {
    return Activity::Current().getPackageManager().getPackageInfo(GetBundleID(), 0).versionCode;
}

std::string SDKManager::GetDeviceId() {
    return Device::UniqueId();
}

bool SDKManager::GetSDKExitBox() {
    return Activity::Current().GetSDKExitBox();
}

void SDKManager::SetSDKLanguageOnFirstLogin() {
    // LoginResult is null until a sign-in has been read. Nothing here checks that the sign-in is
    // the first; that is up to the caller.
    if (!IsPelko() || !State().LoginResult) return;
    const int language = ZuTranslator::GetLanguageByAddre(State().LoginResult->language);
    AppConst::SaveChooseLanguage(language);
    AppConst::SetLanguage(language);
}

void SDKManager::ReceiveMsgFromSDK(const std::string& json) {
    if (!IsReadable(json)) {
        // A sign-in that has not succeeded is asked for again, or the boot would wait on it for good.
        if (IsSignIn(json)) SendLogin();
        return;
    }
    // Must come before the hand-over below, so that an init answer or the first successful sign-in
    // stays in the shell.
    if (ReceiveMsgFromSDKForInitAndLogin(json)) return;
    if (AppConst::Current().AuditMode) {
        BuiltInGame::Current().ReceiveMsgFromSDK(json);
    } else {
        Util::CallMethod("LuaSDKManager", "ReceiveMsgFromSDK", {json});
    }
}

// Lua can call this directly, without the check in ReceiveMsgFromSDK, and an unreadable answer
// then throws.
bool SDKManager::ReceiveMsgFromSDKForInitAndLogin(const std::string& json) {
    const auto answer = ParseAnswer<SDKMsg>(json);
    switch (answer.Operation()) {
        case OperateType::enOperateType_QV_Init:
            // A failed init is consumed too, but it leaves InitSuccess as it was and, unlike a
            // failed sign-in, is not asked for again here.
            if (answer.Succeeded()) State().InitSuccess = true;
            return true;
        case OperateType::enOperateType_QV_Login:
            if (answer.Succeeded()) return AcceptSignIn(json);
            SendLogin();
            return true;
        default: return false;
    }
}

// Only the first sign-in of a run is consumed.
bool SDKManager::AcceptSignIn(const std::string& json) {
    SdkState& state = State();
    // Has to be read before the next line fills LoginResult. A later successful sign-in gives
    // false, so it replaces the stored record and still travels on to the game or Lua, which can
    // react to the changed account.
    const bool isFirst = !state.LoginResult;
    state.LoginResult = std::make_shared<LoginResultMsg>(ParseAnswer<LoginResultMsg>(json));
    if (GetSDKType() == SdkType::Lumet && !LookUpLumetAccount(*state.LoginResult)) return false;
    // Read after the lookup, which for the Lumet type puts the server's GUID into accountid.
    state.Account = state.LoginResult->accountid;
    state.LoginSuccess = true;
    return isFirst;
}

void SDKManager::ReceiveExceptionFromSDK(const std::string& exception) {
    Log::Error("SDKManager.ReceiveExceptionFromSDK:{}", exception);
}

void SDKManager::OnBackClick(const std::string&) {
    // With a gap of 1, presses at 10.0, 10.4 and 11.2 give a call, nothing and a call. An ignored
    // press does not move mLastClickTime, so steady tapping cannot block the button for good.
    if (!Clock::Reached(Time::GameTime(), mLastClickTime + CLICK_GAP)) return;
    mLastClickTime = Time::GameTime();
    Util::CallMethod("Game", "OnApplicationBack");
}

REFLECT(SDKManager, View) {
    // These fields live in the SdkState service, not in the component, so they are registered
    // through ServiceField.
    ServiceField<&SdkState::InitSuccess>(type, "InitSuccess");
    ServiceField<&SdkState::LoginSuccess>(type, "LoginSuccess");
    ServiceField<&SdkState::LoginResult>(type, "LoginResult");
    ServiceField<&SdkState::Account>(type, "Account");
    ServiceField<&SdkState::DeviceId>(type, "DeviceId");
    ServiceField<&SdkState::mSDKType>(type, "mSDKType");
    ServiceField<&SdkState::mSDKChannelID>(type, "mSDKChannelID");
    // Lua finds the methods by these strings, so a renamed one breaks the scripts that call it.
    // InitSDKType merely asks for the state, because SdkState's constructor is what fills the
    // tables.
    type.exported("Helvon")
        .constant("CLICK_GAP", SDKManager::CLICK_GAP, Lua)
        .method("SendMsg2SDK", &SDKManager::SendMsg2SDK, Lua)
        .method("SendInit", &SDKManager::SendInit, Lua)
        .method("SendLogin", &SDKManager::SendLogin, Lua)
        .method("SwitchAccount", &SDKManager::SwitchAccount, Lua)
        .method("SendInitFailed", &SDKManager::SendInitFailed, Lua)
        .method("SendCountEvent", &SDKManager::SendCountEvent, Lua)
        .method(
            "InitSDKType", [] { SDKManager::State(); }, Lua)
        .method("GetSDKType", &SDKManager::GetSDKType, Lua)
        .method("GetChannelID", &SDKManager::GetChannelID, Lua)
        .method("GetBundleID", &SDKManager::GetBundleID, Lua)
        .method("GetVersionCode", &SDKManager::GetVersionCode, Lua)
        .method("GetDeviceId", &SDKManager::GetDeviceId, Lua)
        .method("GetSDKExitBox", &SDKManager::GetSDKExitBox, Lua)
        .method("SetSDKLanguageOnFirstLogin", &SDKManager::SetSDKLanguageOnFirstLogin, Lua)
        .method("ReceiveMsgFromSDK", &SDKManager::ReceiveMsgFromSDK, Content | Lua)
        .method("ReceiveMsgFromSDKForInitAndLogin", &SDKManager::ReceiveMsgFromSDKForInitAndLogin, Lua)
        .method("ReceiveExceptionFromSDK", &SDKManager::ReceiveExceptionFromSDK, Content | Lua)
        .method("OnBackClick", &SDKManager::OnBackClick, Content | Lua);

    // The Lua game is shared with an iOS client, and calls these too.
    type.method(
            "SendMsg2IOSSdk", [](const std::string&) {}, Lua)
        .method(
            "GetIOSPackageName", [] { return std::string(); }, Lua)
        .method("IOSGetSDKExitBox", [] { return false; }, Lua);
}

}  // namespace helvon
