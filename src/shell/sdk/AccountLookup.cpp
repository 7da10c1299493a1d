/*
 * Sends the session id to the central server and copies the account it names into the login
 * record. The reply passes three gates in turn: the transport error, the shape of the JSON, and
 * the server's own ErrorNo. Text from outside goes through Censored before it is logged or thrown.
 */
#include "shell/sdk/AccountLookup.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/WebSession.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "shell/config/AppConst.h"
#include "shell/sdk/SdkMessages.h"

namespace helvon {

struct LumetClentResponse {
    int ErrorNo = 0;
    std::string ErrorMsg;
    std::string GUID;
    std::string UserName;
};

namespace {

constexpr double kTimeoutSeconds = 100;

// A server or the web layer may quote the address, and the session id with it.
std::string Censored(const std::string& text, const std::string& sessionId) {
    if (sessionId.empty()) return text;
    // Both forms are replaced, since an id such as a/b stands in an address as a%2Fb, which a
    // search for the raw id would miss.
    return ReplaceAll(ReplaceAll(text, UrlEncode(sessionId), "***"), sessionId, "***");
}

std::optional<LumetClentResponse> ParseResponse(const std::string& body) {
    try {
        return FromJson<LumetClentResponse>(body);
    } catch (const Error&) {
        // The parser's message is dropped, as it may quote the body.
        return std::nullopt;
    }
}

}  // namespace

bool LookUpLumetAccount(LoginResultMsg& login) {
    const std::string url =
        AppConst::CenterUrl() + "lumetAccount?tokenkey=" + UrlEncode(login.sessionid) + "&isios=false";
    const WebReply reply = FetchBlocking({.url = url, .timeout = kTimeoutSeconds});
    if (!reply.error.empty()) throw Error("the account lookup failed: {}", Censored(reply.error, login.sessionid));

    const std::optional<LumetClentResponse> response = ParseResponse(reply.Text());
    if (!response) {
        Log::Error("登录失败: the account lookup gave no answer record");
        return false;
    }
    // Zero means that the server knows the session.
    if (response->ErrorNo != 0) {
        Log::Error("登录失败 response.ErrorNo:{}|response.ErrorMsg:{}", response->ErrorNo,
                   Censored(response->ErrorMsg, login.sessionid));
        return false;
    }
    // Written last, so a lookup that fails leaves the record as it was.
    login.accountid = response->GUID;
    login.userid = response->UserName;
    return true;
}

REFLECT(LumetClentResponse) {
    type.field("ErrorNo", &LumetClentResponse::ErrorNo)
        .field("ErrorMsg", &LumetClentResponse::ErrorMsg)
        .field("GUID", &LumetClentResponse::GUID)
        .field("UserName", &LumetClentResponse::UserName);
}

}  // namespace helvon
