#pragma once

// The client's only road to the SDK. Requests go to the activity as JSON; answers come back as messages to this
// component's object. It deals with the init and sign-in answers itself and passes the others on: in audit mode to the
// built-in game (see BuiltInGame.h), otherwise to Lua. Main thread only.

#include <memory>
#include <string>

#include "shell/facade/Base.h"
#include "shell/sdk/SdkMessages.h"

namespace helvon {

class SDKManager;

// What Lua knows as the static fields of SDKManager.
struct SdkState : Service {
    // Fills the package table from the settings.
    SdkState();

    Ref<SDKManager> instance;
    bool InitSuccess = false;
    bool LoginSuccess = false;
    std::shared_ptr<LoginResultMsg> LoginResult;
    std::string Account;
    std::string DeviceId;
    OrderedMap<std::string, std::string> mSDKType;
    OrderedMap<std::string, int> mSDKChannelID;
};

class SDKManager : public View {
public:
    static constexpr float CLICK_GAP = 1;

    static SdkState& State() { return World::Current().Get<SdkState>(); }

    // Sends nothing while there is no SDKManager.
    static void SendMsg2SDK(const std::string& json);
    // A request that needs no more than its name.
    static void SendRequest(OperateType operation);
    static void SendInit() { SendRequest(OperateType::enOperateType_QV_Init); }
    static void SendLogin() { SendIfThereIsAnSdk(OperateType::enOperateType_QV_Login); }
    static void SwitchAccount() { SendIfThereIsAnSdk(OperateType::enOperateType_QV_SwitchAccount); }
    static void SendInitFailed() { SendIfThereIsAnSdk(OperateType::enOperateType_QV_InitFailed); }
    static void SendCountEvent(const std::string& eventType, const std::string& eventContent);

    // An edition that the package table lacks is of the Pelko type, on channel 1.
    static std::string GetSDKType();
    static bool IsPelko() { return GetSDKType() == SdkType::Pelko; }
    static int GetChannelID();
    static std::string GetBundleID();
    static int GetVersionCode();
    static std::string GetDeviceId();
    static bool GetSDKExitBox();

    static void SetSDKLanguageOnFirstLogin();

    void ReceiveMsgFromSDK(const std::string& json);
    // Says whether the answer is consumed.
    bool ReceiveMsgFromSDKForInitAndLogin(const std::string& json);
    void ReceiveExceptionFromSDK(const std::string& exception);
    void OnBackClick(const std::string& unused);

protected:
    void OnCreate() override;

private:
    static void SendIfThereIsAnSdk(OperateType operation);
    static bool AcceptSignIn(const std::string& json);

    float mLastClickTime = 0;
};

}  // namespace helvon
