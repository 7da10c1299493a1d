#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Object.h"

namespace helvon {

// What the central server says about this edition. The names are the keys of its answer; an answer without
// PackageNames is refused. Many fields are there for the Lua game alone.
struct PackageConfig : Object {
    // The values of ForceUpdateFlag that mean something.
    static constexpr int kUpdateForced = 1;
    static constexpr int kUpdateOffered = 2;

    int ID = 0;
    std::string Name;
    std::optional<std::vector<std::string>> PackageNames;
    std::string ServerListIP;
    std::string ServerListPort;
    bool UpdateFlag = false;
    std::string UpdateURL;
    std::string UploadURL;
    int UploadType = 0;
    std::string Version;
    std::string AlternateUpdateURL;
    std::string AlternateUploadURL;
    int AlternateUploadType = 0;
    bool AuditFlag = false;
    std::vector<std::string> WhiteIPList;
    std::string WhiteUpdateURL;
    std::string WhiteUploadURL;
    int WhiteUploadType = 0;
    std::string WhiteVersion;
    int ForceUpdateFlag = 0;
    std::string ForceUpdateReason;
    std::string ForceUpdateURL;
    int ForceUpdateVersion = 0;
    int ChannelTag = 0;
    std::string ClientIP;
    bool IsWhiteIP = false;
    int Languange = 0;
    std::vector<int> FunctionOpen;
    bool MultiLanguage = false;
    std::vector<std::string> CDNUpdateURL;
    std::vector<std::string> CDNUploadURL;
    std::vector<int> CDNUploadType;
    int CDNErrorCount = 0;
    std::string FilesMD5;
    int WebClientType = 0;
    int ThreadCountPerProcessor = 0;
    std::string ResVersion;
    std::string HeatFleshLua;
    bool ShowLanuageOnStart = false;
    std::vector<std::string> Params;
};

}  // namespace helvon
