#pragma once

// The records that travel to and from the SDK as JSON. The names of their fields are the keys.

#include <string>

#include "engine/reflect/Object.h"
#include "platform/sdk/SdkCodes.h"

namespace helvon {

struct MSG2SDK {
    std::string enSDKType;
    std::string enSDKOperateType;
    std::string callBackData;
};

struct MSGCountEvent2SDK : MSG2SDK {
    std::string eventType;
    std::string eventContent;
};

struct PelkoRechargeMsg2SDK {
    std::string enSDKType;
    std::string enSDKOperateType;
    std::string serverId;
    std::string playerId;
    std::string productID;
    std::string extra1;
    std::string extra2;
};

struct SarvoRechargeMsg2SDK {
    std::string enSDKType;
    std::string enSDKOperateType;
    std::string customorderid;
    std::string productId;
    std::string callBackData;
    std::string playerId;
    std::string playerName;
    std::string vipLevel;
    std::string playerLevel;
    std::string serverId;
};

// What every answer begins with.
struct SDKMsg : Object {
    // Both throw for a field that is not a decimal number.
    OperateType Operation() const;
    bool Succeeded() const;

    std::string enSDKType;
    std::string enSDKOperateType;
    std::string enSDKOperateResult;
};

struct LoginResultMsg : SDKMsg {
    std::string userid;
    std::string accountid;
    std::string deviceId;
    std::string packageName;
    std::string sessionid;  // A secret: it must reach no log.
    bool isAudit = false;
    std::string language;
};

}  // namespace helvon
