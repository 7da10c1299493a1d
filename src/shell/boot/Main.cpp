#include "shell/boot/Main.h"

#include "engine/assets/Assets.h"
#include "engine/core/Guard.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Window.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "platform/CrashReporter.h"
#include "platform/LocalNotifications.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "shell/boot/ClientRunningRecordManager.h"
#include "shell/boot/PackageConfigFetch.h"
#include "shell/boot/RecordPoints.h"
#include "shell/boot/TranslationFiles.h"
#include "shell/config/AppConst.h"
#include "shell/launcher/LauncherText.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/sdk/SDKManager.h"
#include "shell/text/ZuTranslator.h"
#include "shell/text/ZuTranslatorBehaviour.h"
#include "shell/util/Util.h"
#include "uitoolkit/fitting/ScreenAdaptation.h"

namespace helvon {
namespace {

constexpr int64_t kInitTimeoutSeconds = 10;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr double kInitCheckPeriod = 1;
constexpr double kPauseBetweenFetches = 1;
constexpr const char* kAuditKey = "Audit";

bool CheckNetWork() {
    if (Util::NetAvailable()) return true;
    MainUIManager::ShowPopup("", Translate(LauncherText::kNoConnection), &CheckNetWork, &World::RequestQuit,
                             Translate(LauncherText::kRetry), Translate(LauncherText::kQuit));
    return false;
}

Task InitTimeOut() {
    const int64_t began = Time::UnixMilliseconds();
    while ((Time::UnixMilliseconds() - began) / kMillisecondsPerSecond <= kInitTimeoutSeconds) {
        co_await Seconds(kInitCheckPeriod);
    }
    if (SDKManager::IsPelko()) SDKManager::SendInitFailed();
    MainUIManager::ShowInitTimeout();
}

Task SignIn() {
    SDKManager::SendLogin();
    co_await Until([] { return SDKManager::State().LoginSuccess; });
}

void StartCrashReporter() {
    try {
        CrashReporter::Start({.appId = Settings::Current().crashReporterId});
    } catch (const Error& error) {
        Log::Error("the crash reporter did not start: {}", error.what());
    }
}

// The preference stays "true" only for as long as every start has been in audit mode.
void CheckAudit() {
    if (!AppConst::Current().AuditMode || Preferences::GetString(kAuditKey, "true") != "true") {
        Preferences::SetString(kAuditKey, "false");
    }
}

bool DecideAuditMode() {
    bool& auditMode = AppConst::Current().AuditMode;
    if (const auto login = SDKManager::State().LoginResult) auditMode = login->isAudit;
    MainUIManager::ShowBG(auditMode);
    Guard(CheckAudit);
    return auditMode;
}

// A built-in game offers no first choice of language, so until the player makes one it speaks the SDK's.
void TakeTheSdkLanguage() {
    const auto login = SDKManager::State().LoginResult;
    if (!login || AppConst::GetChooseLanguage() >= 0) return;
    AppConst::SetLanguage(ZuTranslator::GetLanguageByAddre(login->language));
    ZuTranslatorBehaviour::UpdateAllText();
}

Task ChooseFirstLanguage() {
    if (Preferences::GetString(MainUIManager::kHasChosenLanguageKey, "false") != "false") co_return;
    RecordBootPoint(BootPoint::kLanguageAsked);
    SDKManager::SetSDKLanguageOnFirstLogin();
    MainUIManager::ShowLanguagePanel(true);
    World& world = World::Current();
    if (!world.Find<Window>() && !world.GetClock().IsStepped()) {
        Log::Warning(
            "The first start waits for the player to choose a language, and with no window nobody can. Start "
            "once with a window, or drive a run without one from a Lua script: build/helvon-drive SCRIPT "
            "--headless (docs/testing.md).");
    }
    co_await Until([] { return MainUIManager::State().isChoosingLanguage; });
    RecordBootPoint(BootPoint::kLanguageConfirmed);
}

Task FetchPackageConfig() {
    co_await LoadConfigFile();
    while (!AppConst::Current().mPackageConfig) {
        AppConst::Current().IsPackageConfigLoad = false;
        co_await Seconds(kPauseBetweenFetches);
        co_await LoadConfigFile();
    }
}

Task OpenLauncher() {
    if (SDKManager::IsPelko()) MainUIManager::ShowBtnPanel();
    if (!AppConst::Current().mPackageConfig->ShowLanuageOnStart) MainUIManager::SetBtnPanelLangBtnActive(false);
    MainUIManager::PlayBGM();
    if (MainUIManager::ShowForceUpdate()) co_await Until([] { return MainUIManager::State().isForceUpdateContinue; });
}

void StartGame() {
    Log::Info("-----------Game StartUp-----------");
    for (const char* name : {"Canvas", "EventSystem"}) {
        if (const Ref<SceneObject> object = SceneObject::Find(name)) {
            object->KeepAlive();
        } else {
            Log::Error("{} is null", name);
        }
    }
    AppFacade::Instance().StartUp();
}

}  // namespace

void Main::OnCreate() {
    GetObject().KeepAlive();
    // Those of earlier runs may fall due in this one.
    LocalNotifications::Current();
    AppConst::InitLanguage();
    GetObject().AddComponent<SDKManager>();
    AppFacade::Instance().Init();
    StartTask(StartMain());
}

Task Main::StartMain() {
    // The launcher's first picture does not wait for the disk, and by then the whole scene has been created.
    co_await NextFrame();
    Guard(LoadTranslateConfig);
    MainUIManager::SetTitleByTranslateID(LauncherText::kStarting);
    RecordBootPoint(BootPoint::kTranslationsLoaded);
    if (!CheckNetWork()) co_await Until(&Util::NetAvailable);

    InitLog();
    RecordBootPoint(BootPoint::kOnline);
    co_await InitSdk();
    RecordBootPoint(BootPoint::kSdkReady);
    co_await SignIn();
    RecordBootPoint(BootPoint::kSignedIn);
    StartCrashReporter();

    if (DecideAuditMode()) {
        RecordBootPoint(BootPoint::kAuditMode);
        TakeTheSdkLanguage();
        Assets::Current().LoadScene(Settings::Current().auditScene);
        co_return;
    }

    co_await ChooseFirstLanguage();
    co_await FetchPackageConfig();
    co_await OpenLauncher();
    RecordBootPoint(BootPoint::kStartUp);
    StartGame();
}

Task Main::InitSdk() {
    const TaskHandle watcher = StartTask(InitTimeOut());
    SDKManager::SendInit();
    co_await Until([] { return SDKManager::State().InitSuccess; });
    watcher.Stop();
    MainUIManager::ClosePopup();
}

void Main::InitLog() {
    Guard([this] { errorLog_ = std::make_unique<ErrorLog>(Settings::Current().home + "/log_error.txt"); });
}

void Main::ReceiveNotchFitMsg(const std::string& json) {
    notch_ = FromJson<NotchFitMsg>(json);
    ScreenAdaptation::ReceiveNotchFitMsg(notch_.notchHeight);
}

void Main::OnApplicationPause(bool paused) {
    Util::CallMethod("Game", "OnApplicationPause", {paused});
}

void Main::OnUpdate() {
    if (Settings::Current().platform != Platform::Android) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Util::CallMethod("Game", "OnApplicationBack");
    } else if (Input::GetKeyDown(KeyCode::Home)) {
        Util::CallMethod("Game", "OnApplicationHome");
    }
}

REFLECT(Main, Component) {
    // Not exported: the Lua game has a global function of this name.
    type.method("ReceiveNotchFitMsg", &Main::ReceiveNotchFitMsg, Content);
}

}  // namespace helvon
