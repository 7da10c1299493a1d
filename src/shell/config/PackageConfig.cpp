/*
 * Publishes the members of PackageConfig under string names, so that code working through
 * reflection can reach them without the C++ type. The struct in the header supplies storage and
 * default values; this table adds the names and the Lua flag on each entry. Nothing here checks or
 * converts a value.
 */
#include "shell/config/PackageConfig.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

// The quoted strings are the contract, not the C++ identifiers. Renaming a member and its pointer
// here changes nothing for users of the string, while changing a string breaks every lookup by the
// old one. Spellings such as "Languange" and "ShowLanuageOnStart" therefore have to stay equal to
// the keys used outside.
REFLECT(PackageConfig, Object) {
    // PackageNames is the one optional member, so "not given" can be told from "an empty list".
    // The others show a value that was never set as their default: ForceUpdateFlag, for example,
    // reads 0, which is neither kUpdateForced (1) nor kUpdateOffered (2).
    type.exported("Helvon")
        .constructor<>()
        .field("ID", &PackageConfig::ID, Lua)
        .field("Name", &PackageConfig::Name, Lua)
        .field("PackageNames", &PackageConfig::PackageNames, Lua)
        .field("ServerListIP", &PackageConfig::ServerListIP, Lua)
        .field("ServerListPort", &PackageConfig::ServerListPort, Lua)
        .field("UpdateFlag", &PackageConfig::UpdateFlag, Lua)
        .field("UpdateURL", &PackageConfig::UpdateURL, Lua)
        .field("UploadURL", &PackageConfig::UploadURL, Lua)
        .field("UploadType", &PackageConfig::UploadType, Lua)
        .field("Version", &PackageConfig::Version, Lua)
        .field("AlternateUpdateURL", &PackageConfig::AlternateUpdateURL, Lua)
        .field("AlternateUploadURL", &PackageConfig::AlternateUploadURL, Lua)
        .field("AlternateUploadType", &PackageConfig::AlternateUploadType, Lua)
        .field("AuditFlag", &PackageConfig::AuditFlag, Lua)
        .field("WhiteIPList", &PackageConfig::WhiteIPList, Lua)
        .field("WhiteUpdateURL", &PackageConfig::WhiteUpdateURL, Lua)
        .field("WhiteUploadURL", &PackageConfig::WhiteUploadURL, Lua)
        .field("WhiteUploadType", &PackageConfig::WhiteUploadType, Lua)
        .field("WhiteVersion", &PackageConfig::WhiteVersion, Lua)
        .field("ForceUpdateFlag", &PackageConfig::ForceUpdateFlag, Lua)
        .field("ForceUpdateReason", &PackageConfig::ForceUpdateReason, Lua)
        .field("ForceUpdateURL", &PackageConfig::ForceUpdateURL, Lua)
        .field("ForceUpdateVersion", &PackageConfig::ForceUpdateVersion, Lua)
        .field("ChannelTag", &PackageConfig::ChannelTag, Lua)
        .field("ClientIP", &PackageConfig::ClientIP, Lua)
        .field("IsWhiteIP", &PackageConfig::IsWhiteIP, Lua)
        .field("Languange", &PackageConfig::Languange, Lua)
        .field("FunctionOpen", &PackageConfig::FunctionOpen, Lua)
        .field("MultiLanguage", &PackageConfig::MultiLanguage, Lua)
        .field("CDNUpdateURL", &PackageConfig::CDNUpdateURL, Lua)
        .field("CDNUploadURL", &PackageConfig::CDNUploadURL, Lua)
        .field("CDNUploadType", &PackageConfig::CDNUploadType, Lua)
        .field("CDNErrorCount", &PackageConfig::CDNErrorCount, Lua)
        .field("FilesMD5", &PackageConfig::FilesMD5, Lua)
        .field("WebClientType", &PackageConfig::WebClientType, Lua)
        .field("ThreadCountPerProcessor", &PackageConfig::ThreadCountPerProcessor, Lua)
        .field("ResVersion", &PackageConfig::ResVersion, Lua)
        .field("HeatFleshLua", &PackageConfig::HeatFleshLua, Lua)
        .field("ShowLanuageOnStart", &PackageConfig::ShowLanuageOnStart, Lua)
        .field("Params", &PackageConfig::Params, Lua);
}

}  // namespace helvon
