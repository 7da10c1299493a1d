/*
 * Drives the app from its start to the running Lua game, and back again for a restart or quit.
 * CheckExtractResource runs extraction and update check as one sequence; success leads through
 * OnResourceInited and HandOver to OnInitialize, and failure to a screen that offers only to quit.
 * DestroyManager tears all this down and starts over with a freshly loaded configuration. The
 * flags hasQuit_ and isTearingDown_ keep late callbacks and repeated calls from starting work
 * during a shutdown.
 */
#include "updater/GameManager.h"

#include <fmt/ranges.h>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Files.h"
#include "engine/scene/Operation.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "platform/Quality.h"
#include "resources/ResourceManager.h"
#include "script/StepFunction.h"
#include "shell/boot/PackageConfigFetch.h"
#include "shell/config/AppConst.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/lua/LuaManager.h"
#include "shell/managers/ObjectPoolManager.h"
#include "shell/network/NetworkManager.h"
#include "shell/timers/TimerManager.h"
#include "shell/util/ServiceField.h"
#include "shell/util/Util.h"
#include "updater/DataFolder.h"
#include "updater/Extraction.h"
#include "updater/ScriptArchive.h"
#include "updater/UpdateCheck.h"
#include "updater/UpdatePoint.h"
#include "updater/UpdateScreens.h"
#include "updater/manifest/ManifestFetch.h"

namespace helvon {
namespace {

constexpr int kLeastGraphicsMegabytes = 900;
constexpr int kLeastMegabytesForOutlines = 2000;
constexpr int kMostDownloadsPerProcessor = 64;

// Held as a service of the world, so the static UsesOutlines can read it without a GameManager.
struct OutlineChoice : Service {
    bool sOutLine = true;
};

// With 800 MB of graphics memory the level drops to 0 and outlines are off, however much main
// memory there is. With 1024 MB the level is left alone, and outlines then need at least 2000 MB
// of main memory.
void FitQualityToDevice() {
    const bool isWeak = Device::GraphicsMemoryMegabytes() < kLeastGraphicsMegabytes;
    if (isWeak) Quality::SetLevel(0);
    World::Current().Get<OutlineChoice>().sOutLine = !isWeak && Device::MemoryMegabytes() >= kLeastMegabytesForOutlines;
}

// The parameters are taken by value so that the task owns its strings while it is suspended; the
// Lua binding passes references.
Task Unzip(std::string sourchPath, std::string dirPath) {
    co_await UnzipWithPath(std::move(sourchPath), std::move(dirPath));
}

// Those that the manifest lists and neither the data folder nor the package holds.
std::vector<std::string> MissingBundles(const BundleManifest& manifest) {
    // Each bundle is sought in the one place it would be read from: the data folder if the
    // manifest marks it as outside, else the package. A name for which PathInside gives no path
    // counts as missing too.
    std::vector<std::string> missing;
    for (const std::string& bundle : manifest.GetAllAssetBundles()) {
        const std::optional<std::string> path =
            PathInside(Util::GetRelativePath(DataFolder::Current().IsOutside(bundle)), bundle);
        if (!path || !FileExists(*path)) missing.push_back(bundle);
    }
    return missing;
}

}  // namespace

bool GameManager::UsesOutlines() {
    return World::Current().Get<OutlineChoice>().sOutLine;
}

// A file that does not exist gives an empty text; only a failed read of an existing one throws.
std::string GameManager::ReadFileData(const std::string& path) {
    try {
        return FileExists(path) ? Util::GetFileText(path) : "";
    } catch (const Error& error) {
        throw Error("md5file() fail, error:{}", error.what());
    }
}

void GameManager::OnCreate() {
    FitQualityToDevice();
    // Comes before InitStart so that the download settings are in place when the start sequence
    // begins.
    GetAppConstConfigFromServer();
    GetObject().KeepAlive();
    World::Current().SetTargetFrameRate(AppConst::GameFrameRate);
    InitStart();
}

void GameManager::GetAppConstConfigFromServer() {
    AppConst& constants = AppConst::Current();
    const PackageConfig config = constants.mPackageConfig ? *constants.mPackageConfig : PackageConfig();
    // Zero or less means no choice and leaves the client type as it is.
    if (config.WebClientType > 0) downloads_.settings.clientType = static_cast<WebClientType>(config.WebClientType);
    // With 4 processors, a count of 8 gives 32 downloads, 0 is raised to 1 and gives 4, and 100 is
    // cut to 64 and gives 256.
    downloads_.settings.maxDownloads =
        Device::ProcessorCount() * std::clamp(config.ThreadCountPerProcessor, 1, kMostDownloadsPerProcessor);
    if (!config.ResVersion.empty()) constants.ResVersion = config.ResVersion;
}

void GameManager::OnUpdate() {
    // Unscaled time keeps the downloads' clock independent of the game's time scale.
    downloads_.Pump(Time::UnscaledDeltaTime());
}

Task GameManager::CheckExtractResource() {
    // A call while the sequence runs returns at once and does not wait for it. The task is kept in
    // sequence_ so that StopSequence can end it.
    if (sequence_.IsRunning() || hasQuit_) co_return;
    sequence_ = StartTask(RunSequence());
    co_await sequence_;
}

Task GameManager::RunSequence() {
    // Stays false when anything below throws, so an error ends on the same screen as a failed
    // check.
    bool isFit = false;
    UpdateCheck check(downloads_);
    try {
        co_await ExtractIfDue();
        // Extraction has to be complete before the check, as it replaces the local manifest.
        UpdatePoint::Send(UpdatePoint::Boot::Extracted);
        isFit = co_await check.Run();
    } catch (const Error& error) {
        Log::Exception(error, Path());
    }
    isFit ? OnResourceInited() : UpdateScreens::OfferOnlyQuit(check.LackedManifest());
}

void GameManager::OnResourceInited() {
    const auto& config = AppConst::Current().mPackageConfig;
    if (config && !config->ShowLanuageOnStart) MainUIManager::SetBtnPanelLangBtnActive(true);
    UpdatePoint::Send(UpdatePoint::Boot::HandOver);
    StartTask(HandOver());
}

// A bundle manifest that cannot be read calls nothing back, so it is read here first: a start that cannot go on
// says so.
Task GameManager::HandOver() {
    const Ref<ResourceManager> resources = GetResManager();
    const std::string name = AppConst::StreamingAssetsFile;
    co_await resources->LoadBundle(name);
    const auto info = resources->Bundles().GetLoaded(name);
    std::shared_ptr<AssetRequest> read;
    // "read" stays null when the bundle did not load or lacks the manifest asset, and the test
    // below treats this like an asset that came back empty.
    if (info && info->m_AssetBundle && info->m_AssetBundle->Contains(BundleManifest::kAssetName)) {
        read = info->m_AssetBundle->LoadAsync(BundleManifest::kAssetName, TypeOf<BundleManifest>());
        co_await Done(read);
    }
    if (!read || read->asset.IsNil()) {
        Log::Error("the bundle manifest {} cannot be read", name);
        // Has an effect only if the bundle lies in the data folder and its bytes differ from the
        // record; the next start can then fetch it again.
        DataFolder::Current().FetchAgainIfChanged(name);
        co_return UpdateScreens::OfferOnlyQuit(false);
    }
    // Such as one that only downloads bring, with updates off: the game would wait on it for good.
    if (const std::vector<std::string> missing = MissingBundles(*Unbox<std::shared_ptr<BundleManifest>>(read->asset));
        !missing.empty()) {
        Log::Error("the content lacks the bundles {}", fmt::join(missing, ", "));
        co_return UpdateScreens::OfferOnlyQuit(false);
    }
    // The callback may come after a teardown or quit has begun. It holds a reference to this
    // object, so the flags can still be read, and it then does nothing more.
    resources->Initialize(name, [self = Ref(this)] {
        Log::Info("Initialize OK!!!");
        if (!self->isTearingDown_ && !self->hasQuit_) self->OnInitialize();
    });
}

// Lua must be running and its scripts loaded before the network is set up and the game told. An
// error in the scripts returns before either happens, and initialize_ stays false.
void GameManager::OnInitialize() {
    Util::ClearMemory();
    try {
        GetLuaManager()->InitStart();
        Log::Info("开始加载函数");
        GetLuaManager()->DoFile("Logic/Game");
        GetLuaManager()->DoFile("Logic/Network");
    } catch (const Error& error) {
        Log::Exception(error, Path());
        // The scripts have been compared with their archive; the next start unpacks it again all the same.
        UpdateCheck::SetZipFlag(true);
        return UpdateScreens::OfferOnlyQuit(false);
    }
    GetNetManager()->OnInit();
    Util::CallMethod("Game", "OnInitOK", {true, false, false});
    initialize_ = true;
}

// The sequence stops first, so that it queues nothing more while the manifest is saved and the
// downloads are disposed of. Quitting and being destroyed both come through here, so it must bear
// being called repeatedly.
void GameManager::StopSequence() {
    sequence_.Stop();
    DataFolder::Current().SaveFiles();
    downloads_.Dispose();
}

void GameManager::Quit() {
    // Set first, so that nothing starts the sequence again; OnApplicationQuit also sees by it that
    // the sequence has been stopped.
    hasQuit_ = true;
    StopSequence();
    World::RequestQuit();
}

void GameManager::ClearCache() {
    // The manifest goes with the folder, and IsDue takes its absence as a reason to extract again
    // at the next start.
    RemoveFolder(Util::DataPath());
}

Task GameManager::DestroyManager() {
    // A second call during a teardown neither tears down nor restarts; the first call does both.
    if (isTearingDown_) co_return;
    co_await TearDown();
    co_await Restart();
}

Task GameManager::TearDown() {
    isTearingDown_ = true;
    // Calls into Lua to destroy the interface, so it must precede CloseManagers, which closes Lua.
    BeginTeardown();
    co_await EndOfFrame();
    // Waits for the resource manager to close before the other managers are closed.
    co_await GetResManager()->StartTask(GetResManager()->Close());
    CloseManagers();
    co_await EndOfFrame();
    isTearingDown_ = false;
}

Task GameManager::Restart() {
    co_await EndOfFrame();
    // Lua can also call Restart by itself, without the teardown that would have cleared this.
    initialize_ = false;
    GetLuaManager()->Init();
    co_await EndOfFrame();
    // Only a new configuration names an update published since the start. One that is of no use leaves the old.
    co_await LoadConfigFile();
    // Applies the configuration just loaded to the version and download settings, which InitStart
    // must not precede.
    GetAppConstConfigFromServer();
    InitStart();
}

void GameManager::BeginTeardown() {
    StopSequence();
    initialize_ = false;
    Guard([] { Util::CallMethod("UIManager", "DestroyTotal"); });
}

// Any of these managers may already be gone, hence the tests. Lua is closed last.
void GameManager::CloseManagers() {
    if (const auto network = GetNetManager()) network->CloseConnect();
    if (const auto pools = GetObjPoolManager()) pools->Close();
    if (const auto timers = GetTimerManager()) timers->Close();
    if (const auto lua = GetLuaManager()) lua->Close();
}

// No frame follows, so this teardown waits for nothing; the bundles go with the world.
void GameManager::OnApplicationQuit() {
    if (!hasQuit_) {
        BeginTeardown();
        if (const auto network = GetNetManager()) Guard([&] { network->Unload(); });
    }
    CloseManagers();
}

void GameManager::OnDestroy() {
    StopSequence();
    if (const auto network = GetNetManager()) Guard([&] { network->Unload(); });
    if (const auto lua = GetLuaManager()) lua->Close();
    // StopSequence has saved the manifest above; after this reset SaveFiles would have nothing to
    // write.
    DataFolder::Current().manifest.reset();
    Log::Info("~GameManager was destroyed");
}

// Lua calls the operations that need no instance with a colon all the same.
REFLECT(GameManager, Manager) {
    using Self = GameManager;
    using Text = const std::string&;
    ServiceField<&OutlineChoice::sOutLine>(type, "sOutLine");
    // The entries made with "extension" take the instance that a colon passes, even where they
    // ignore it. Lua's "OnApplicationQuit" starts TearDown as a task and is not the C++ method of
    // that name. Operations that Lua has to wait for are wrapped as a StepFunction.
    type.exported("Helvon")
        .constant("MAIN_FILE_NAME", DataFolder::kManifestName, Lua)
        .constant("OUT_SIDE_FILE_NAME", "OutSideFile.txt", Lua)
        .constant("ZIP_LUA_KEY", UpdateCheck::ZIP_LUA_KEY, Lua)
        .constant("MAX_TRY_COUNT", kManifestTries, Lua)
        .constant("MAX_DOWNLOAD_ERROR_COUNT", DownloadScheduler::MAX_DOWNLOAD_ERROR_COUNT, Lua)
        .constant("DOWNLOAD_TIMEOUT", DownloadScheduler::DOWNLOAD_TIMEOUT, Lua)
        .method(
            "ReadFiles", [] { DataFolder::Current().ReadFiles(); }, Lua)
        .method(
            "SetOutsideFiles", [] { DataFolder::Current().SetOutsideFiles(); }, Lua)
        .method(
            "SaveFiles", [] { DataFolder::Current().SaveFiles(); }, Lua)
        .method(
            "IsOutside", [](Text name) { return DataFolder::Current().IsOutside(name); }, Lua)
        .method("ReadFileData", &Self::ReadFileData, Lua)
        .method("InitStart", &Self::InitStart, Lua)
        .method("OnResourceInited", &Self::OnResourceInited, Lua)
        .method("GetDownStatus", &Self::GetDownStatus, Lua)
        .method("Quit", &Self::Quit, Lua)
        .method("RestartApp", &Self::RestartApp, Lua)
        .extension(
            "OnApplicationQuit", [](Self& self) { self.StartTask(self.TearDown()); }, Lua)
        .extension(
            "ClearCache", [](Self&) { Self::ClearCache(); }, Lua)
        .extension(
            "GetResFileWebUrl", [](Self&, Text name, bool force) { return GetResFileWebUrl(name, force); }, Lua)
        .extension(
            "GetZipFlag", [](Self&) { return UpdateCheck::GetZipFlag(); }, Lua)
        .extension(
            "SetZipFlag", [](Self&, bool isNeedZip) { UpdateCheck::SetZipFlag(isNeedZip); }, Lua)
        .extension(
            "GetPackageConfig", [](Self&) { return AppConst::Current().mPackageConfig; }, Lua)
        .extension(
            "UnzipWithPath", [](Self&, Text from, Text to) { return StepFunction::Of(&Unzip, from, to); }, Lua)
        .extension(
            "CheckExtractResource", [](Self& self) { return StepFunction::On(self, self.CheckExtractResource()); }, Lua)
        .extension(
            "DestroyManager", [](Self& self) { return StepFunction::On(self, self.DestroyManager()); }, Lua)
        .extension("Restart", [](Self& self) { return StepFunction::On(self, self.Restart()); }, Lua);
}

}  // namespace helvon
