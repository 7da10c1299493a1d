/*
 * Reads the numeric codes out of an SDK answer and registers the message records for JSON and Lua.
 * SDKManager parses an answer as an SDKMsg first and, if it is a successful sign-in, again as a
 * LoginResultMsg, so the short record must accept JSON that holds more keys than its own.
 */
#include "shell/sdk/SdkMessages.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

// Codes travel as text: "12" gives 12, while "ok" throws an error that names the field.
int CodeOf(const std::string& text, std::string_view field) {
    const std::optional<int> code = ParseInt(text);
    if (!code) throw Error("the SDK's {} \"{}\" is not a number", field, text);
    return *code;
}

}  // namespace

OperateType SDKMsg::Operation() const {
    // A number that matches no known operation is not refused here; SDKManager's switch sends it
    // down the default branch, on to the game or Lua.
    return static_cast<OperateType>(CodeOf(enSDKOperateType, "operation"));
}

bool SDKMsg::Succeeded() const {
    // Inside SDKMsg the plain name means the string member, so the enum of the same name needs its
    // namespace. A number other than OK counts as failure and does not throw.
    return CodeOf(enSDKOperateResult, "result") == static_cast<int>(helvon::enSDKOperateResult::enOperateResult_OK);
}

REFLECT(MSG2SDK) {
    type.exported("Helvon")
        .constructor<>()
        .field("enSDKType", &MSG2SDK::enSDKType, Lua)
        .field("enSDKOperateType", &MSG2SDK::enSDKOperateType, Lua)
        .field("callBackData", &MSG2SDK::callBackData, Lua);
}

// Naming the base brings in its three fields, so they are not listed again.
REFLECT(MSGCountEvent2SDK, MSG2SDK) {
    type.exported("Helvon")
        .constructor<>()
        .field("eventType", &MSGCountEvent2SDK::eventType, Lua)
        .field("eventContent", &MSGCountEvent2SDK::eventContent, Lua);
}

// This record does not derive from MSG2SDK, so it registers the two fields they share itself, and
// it has no callBackData.
REFLECT(PelkoRechargeMsg2SDK) {
    type.exported("Helvon")
        .constructor<>()
        .field("enSDKType", &PelkoRechargeMsg2SDK::enSDKType, Lua)
        .field("enSDKOperateType", &PelkoRechargeMsg2SDK::enSDKOperateType, Lua)
        .field("serverId", &PelkoRechargeMsg2SDK::serverId, Lua)
        .field("playerId", &PelkoRechargeMsg2SDK::playerId, Lua)
        .field("productID", &PelkoRechargeMsg2SDK::productID, Lua)
        .field("extra1", &PelkoRechargeMsg2SDK::extra1, Lua)
        .field("extra2", &PelkoRechargeMsg2SDK::extra2, Lua);
}

// Each value is a string, the levels included. The key here is productId, while the Pelko record
// spells it productID; the spelling has to stay as it is on each side.
REFLECT(SarvoRechargeMsg2SDK) {
    type.exported("Helvon")
        .constructor<>()
        .field("enSDKType", &SarvoRechargeMsg2SDK::enSDKType, Lua)
        .field("enSDKOperateType", &SarvoRechargeMsg2SDK::enSDKOperateType, Lua)
        .field("customorderid", &SarvoRechargeMsg2SDK::customorderid, Lua)
        .field("productId", &SarvoRechargeMsg2SDK::productId, Lua)
        .field("callBackData", &SarvoRechargeMsg2SDK::callBackData, Lua)
        .field("playerId", &SarvoRechargeMsg2SDK::playerId, Lua)
        .field("playerName", &SarvoRechargeMsg2SDK::playerName, Lua)
        .field("vipLevel", &SarvoRechargeMsg2SDK::vipLevel, Lua)
        .field("playerLevel", &SarvoRechargeMsg2SDK::playerLevel, Lua)
        .field("serverId", &SarvoRechargeMsg2SDK::serverId, Lua);
}

REFLECT(SDKMsg, Object) {
    type.exported("Helvon")
        .constructor<>()
        .field("enSDKType", &SDKMsg::enSDKType, Lua)
        .field("enSDKOperateType", &SDKMsg::enSDKOperateType, Lua)
        .field("enSDKOperateResult", &SDKMsg::enSDKOperateResult, Lua);
}

// isAudit is the one field that is not a string.
REFLECT(LoginResultMsg, SDKMsg) {
    type.exported("Helvon")
        .constructor<>()
        .field("userid", &LoginResultMsg::userid, Lua)
        .field("accountid", &LoginResultMsg::accountid, Lua)
        .field("deviceId", &LoginResultMsg::deviceId, Lua)
        .field("packageName", &LoginResultMsg::packageName, Lua)
        .field("sessionid", &LoginResultMsg::sessionid, Lua)
        .field("isAudit", &LoginResultMsg::isAudit, Lua)
        .field("language", &LoginResultMsg::language, Lua);
}

}  // namespace helvon
