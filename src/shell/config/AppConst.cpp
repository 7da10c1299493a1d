#include "shell/config/AppConst.h"

#include "engine/core/Strings.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "shell/util/ServiceField.h"

namespace helvon {
namespace {

constexpr const char* kChosenLanguageKey = "ChooseLanguage";

const PackageConfig& ConfigOrEmpty() {
    static const PackageConfig kEmpty;
    const std::shared_ptr<PackageConfig>& config = AppConst::Current().mPackageConfig;
    return config ? *config : kEmpty;
}

}  // namespace

AppConst::AppConst()
    : LuaBundleMode(Settings::Current().luaBundleMode),
      CenterServerIP(Settings::Current().centerServerIP),
      CenterServerPort(Settings::Current().centerServerPort),
      PackageConfigPort(Settings::Current().packageConfigPort) {}

std::string AppConst::RIJNDAEL_KEY() {
    return Settings::Current().packageConfigKey;
}

std::string AppConst::YhKey() {
    return Settings::Current().archiveKey;
}

std::string AppConst::ObfuscatorRandomSeed() {
    return Settings::Current().obfuscatorSeed;
}

std::string AppConst::CenterUrl() {
    return Current().CenterServerIP + ":" + Current().CenterServerPort + "/";
}

std::string AppConst::PackgerConfigURL() {
    return Current().CenterServerIP + ":" + Current().PackageConfigPort + "/";
}

std::string AppConst::FrameworkRoot() {
    return Settings::Current().packagedContent + "/" + AppName;
}

bool AppConst::IsAudit() {
    return ConfigOrEmpty().AuditFlag;
}

bool AppConst::UpdateMode() {
    return ConfigOrEmpty().UpdateFlag;
}

bool AppConst::IsWhiteIP() {
    return ConfigOrEmpty().IsWhiteIP;
}

std::string AppConst::WebUrl() {
    return IsWhiteIP() ? ConfigOrEmpty().WhiteUpdateURL : ConfigOrEmpty().UpdateURL;
}

std::string AppConst::AlternateWebUrl() {
    return IsWhiteIP() ? ConfigOrEmpty().WhiteUpdateURL : ConfigOrEmpty().AlternateUpdateURL;
}

std::string AppConst::ClientIP() {
    return std::string(Trim(ConfigOrEmpty().ClientIP));
}

std::string AppConst::GetServerListIP() {
    return ConfigOrEmpty().ServerListIP;
}

std::string AppConst::GetServerListPort() {
    return ConfigOrEmpty().ServerListPort;
}

void AppConst::InitLanguage() {
    if (const int chosen = GetChooseLanguage(); chosen >= 0) SetLanguage(chosen);
}

int AppConst::GetChooseLanguage() {
    return ParseInt(Preferences::GetString(kChosenLanguageKey)).value_or(-1);
}

void AppConst::SaveChooseLanguage(int language) {
    Preferences::SetString(kChosenLanguageKey, std::to_string(language));
}

REFLECT(AppConst) {
    ServiceField<&AppConst::Language>(type, "Language");
    ServiceField<&AppConst::TranslateMode>(type, "TranslateMode");
    ServiceField<&AppConst::AuditMode>(type, "AuditMode");
    ServiceField<&AppConst::LuaBundleMode>(type, "LuaBundleMode");
    ServiceField<&AppConst::LuaByteMode>(type, "LuaByteMode");
    ServiceField<&AppConst::MultiLanguage>(type, "MultiLanguage");
    ServiceField<&AppConst::ResVersion>(type, "ResVersion");
    ServiceField<&AppConst::UserId>(type, "UserId");
    ServiceField<&AppConst::SocketPort>(type, "SocketPort");
    ServiceField<&AppConst::SocketAddress>(type, "SocketAddress");
    ServiceField<&AppConst::CenterServerIP>(type, "CenterServerIP");
    ServiceField<&AppConst::CenterServerPort>(type, "CenterServerPort");
    ServiceField<&AppConst::PackageConfigPort>(type, "PackageConfigPort");
    ServiceField<&AppConst::ClientVersion>(type, "ClientVersion");
    ServiceField<&AppConst::mPackageConfig>(type, "mPackageConfig");
    ServiceField<&AppConst::IsPackageConfigLoad>(type, "IsPackageConfigLoad");
    type.exported("Helvon")
        .constant("TimerInterval", AppConst::TimerInterval, Lua)
        .constant("GameFrameRate", AppConst::GameFrameRate, Lua)
        .constant("AuditRootName", AppConst::AuditRootName, Lua)
        .constant("StreamingAssetsFile", AppConst::StreamingAssetsFile, Lua)
        .constant("AppName", AppConst::AppName, Lua)
        .constant("LuaTempDir", AppConst::LuaTempDir, Lua)
        .constant("AppPrefix", AppConst::AppPrefix, Lua)
        .constant("ExtName", AppConst::ExtName, Lua)
        .constant("AssetDir", AppConst::AssetDir, Lua)
        .constant("NameMappingFileName", AppConst::NameMappingFileName, Lua)
        .constant("VersionFileName", AppConst::VersionFileName, Lua)
        .constant("ResVersionFileName", AppConst::ResVersionFileName, Lua)
        .constant("ZipName", AppConst::ZipName, Lua)
        .constant("ZipLuaName", AppConst::ZipLuaName, Lua)
        .property("RIJNDAEL_KEY", &AppConst::RIJNDAEL_KEY, Lua)
        .property("YhKey", &AppConst::YhKey, Lua)
        .property("ObfuscatorRandomSeed", &AppConst::ObfuscatorRandomSeed, Lua)
        .property("CenterUrl", &AppConst::CenterUrl, Lua)
        .property("PackgerConfigURL", &AppConst::PackgerConfigURL, Lua)
        .property("FrameworkRoot", &AppConst::FrameworkRoot, Lua)
        .property("IsAudit", &AppConst::IsAudit, Lua)
        .property("UpdateMode", &AppConst::UpdateMode, Lua)
        .property("IsWhiteIP", &AppConst::IsWhiteIP, Lua)
        .property("WebUrl", &AppConst::WebUrl, Lua)
        .property("AlternateWebUrl", &AppConst::AlternateWebUrl, Lua)
        .property("ClientIP", &AppConst::ClientIP, Lua)
        .property("GetServerListIP", &AppConst::GetServerListIP, Lua)
        .property("GetServerListPort", &AppConst::GetServerListPort, Lua)
        .method("InitLanguage", &AppConst::InitLanguage, Lua)
        .method("GetChooseLanguage", &AppConst::GetChooseLanguage, Lua)
        .method("SaveChooseLanguage", &AppConst::SaveChooseLanguage, Lua)
        .method("SetLanguage", &AppConst::SetLanguage, Lua)
        .method("GetLanguage", &AppConst::GetLanguage, Lua);
}

}  // namespace helvon
