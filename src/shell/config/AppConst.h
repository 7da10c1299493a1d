#pragma once

// The client's configuration. What can change during a run belongs to the world and is reached as
// AppConst::Current().Language; Lua sees all of it as static members. Main thread only.

#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "shell/config/PackageConfig.h"

namespace helvon {

class AppConst : public Service {
public:
    static constexpr float TimerInterval = 0.02F;
    static constexpr int GameFrameRate = 30;
    static constexpr const char* AuditRootName = "Audit";
    static constexpr const char* StreamingAssetsFile = "StreamingAssets";
    static constexpr const char* AppName = "Helvon";
    static constexpr const char* LuaTempDir = "Lua/";
    static constexpr const char* AppPrefix = "Helvon_";
    static constexpr const char* ExtName = ".orrin3d";
    static constexpr const char* AssetDir = "StreamingAssets";
    static constexpr const char* NameMappingFileName = "ClassNameMapping.data";
    static constexpr const char* VersionFileName = "version.txt";
    static constexpr const char* ResVersionFileName = "Res.txt";
    static constexpr const char* ZipName = "StreamingAssets.zip";
    static constexpr const char* ZipLuaName = "lua.zip";

    static AppConst& Current() { return World::Current().Get<AppConst>(); }

    // Takes the central server's address and the Lua bundle mode from the settings.
    AppConst();

    static std::string RIJNDAEL_KEY();
    static std::string YhKey();
    static std::string ObfuscatorRandomSeed();

    // Both end in a slash.
    static std::string CenterUrl();
    static std::string PackgerConfigURL();
    static std::string FrameworkRoot();

    // From the package configuration; false or empty without one.
    static bool IsAudit();
    static bool UpdateMode();
    static bool IsWhiteIP();
    static std::string WebUrl();
    static std::string AlternateWebUrl();
    static std::string ClientIP();
    static std::string GetServerListIP();
    static std::string GetServerListPort();

    // Makes the saved choice, if there is one, the current language.
    static void InitLanguage();
    // -1 when none is saved.
    static int GetChooseLanguage();
    static void SaveChooseLanguage(int language);
    static void SetLanguage(int language) { Current().Language = language; }
    static int GetLanguage() { return Current().Language; }

    int Language = 1;
    bool TranslateMode = false;
    bool AuditMode = false;
    bool LuaBundleMode;
    bool LuaByteMode = false;
    bool MultiLanguage = true;
    std::string ResVersion;
    std::string UserId;
    int SocketPort = 0;
    std::string SocketAddress;
    std::string CenterServerIP;
    std::string CenterServerPort;
    std::string PackageConfigPort;
    std::string ClientVersion = "1";
    std::shared_ptr<PackageConfig> mPackageConfig;
    bool IsPackageConfigLoad = false;
};

}  // namespace helvon
