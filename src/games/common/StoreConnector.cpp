#include "games/common/StoreConnector.h"

#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Time.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "shell/sdk/SDKManager.h"

namespace helvon {
namespace {

constexpr const char* kRecharge = "enOperateType_QV_Recharge";
constexpr const char* kServerId = "99999";
constexpr const char* kGuestAccount = "10000";
constexpr const char* kOrderCounter = "orderid";

// The counter is shared by all games and accounts.
std::string NewOrderId(int number) {
    const int64_t count = int64_t{ParseInt(Preferences::GetString(kOrderCounter)).value_or(0)} + 1;
    Preferences::SetString(kOrderCounter, std::to_string(count));
    const DateTime now = Time::Now();
    return fmt::format("{}-{:02}-{:02} {}:{:02}:{:02}{}_{}", now.year % 100, now.month, now.day, now.hour, now.minute,
                       now.second, count, number);
}

std::string ProductId(const std::string& code) {
    const std::string package = SDKManager::GetBundleID();
    const bool isSuffixed = package == Settings::Current().suffixedEdition && (code == "m1" || code == "m2");
    return package + (isSuffixed ? ".m" : ".") + code;
}

void SendToPelko(const Purchase& purchase) {
    PelkoRechargeMsg2SDK message;
    message.enSDKType = SdkType::Pelko;
    message.enSDKOperateType = kRecharge;
    message.serverId = kServerId;
    message.playerId = purchase.account;
    message.productID = ProductId(purchase.productCode);
    message.extra2 = NewOrderId(purchase.number);
    SDKManager::SendMsg2SDK(ToJson(message));
}

void SendToSarvo(const Purchase& purchase, const Purchase::Buyer& buyer) {
    SarvoRechargeMsg2SDK message;
    message.enSDKType = SdkType::Sarvo;
    message.enSDKOperateType = kRecharge;
    message.customorderid = NewOrderId(purchase.number);
    message.productId = purchase.productCode;
    message.playerId = purchase.account;
    message.playerName = buyer.name;
    message.vipLevel = "0";
    message.playerLevel = std::to_string(buyer.level);
    message.serverId = kServerId;
    SDKManager::SendMsg2SDK(ToJson(message));
}

// The SDK's answers come from outside: one that cannot be read is logged and changes nothing.
template <class T>
std::optional<T> Read(const std::string& answer) try {
    return FromJson<T>(answer);
} catch (const Error& error) {
    Log::Error("an SDK answer cannot be read ({}): {}", error.what(), answer);
    return std::nullopt;
}

}  // namespace

void StoreConnector::RequestPriceList() {
    SDKManager::SendRequest(OperateType::enOperateType_QV_PriceList);
}

bool StoreConnector::Send(const Purchase& purchase) {
    const std::string sdk = SDKManager::GetSDKType();
    if (sdk == SdkType::Pelko) {
        SendToPelko(purchase);
        return true;
    }
    if (sdk == SdkType::Sarvo && purchase.buyer) {
        SendToSarvo(purchase, *purchase.buyer);
        return true;
    }
    return false;
}

void StoreConnector::Receive(const std::string& answer, const StoreHandlers& handlers) {
    const std::optional<SDKMsg> read = Read<SDKMsg>(answer);
    if (!read) return;
    const SDKMsg& message = *read;
    if (!ParseInt(message.enSDKOperateType) || !ParseInt(message.enSDKOperateResult)) return;

    SdkState& sdk = SDKManager::State();
    switch (message.Operation()) {
        case OperateType::enOperateType_QV_Recharge: return handlers.onPurchase(message.Succeeded());
        case OperateType::enOperateType_QV_Init:
            if (message.Succeeded()) SDKManager::SendLogin();
            return;
        case OperateType::enOperateType_QV_Login: {
            if (sdk.LoginSuccess) return;
            if (!message.Succeeded()) return SDKManager::SendLogin();
            const std::optional<LoginResultMsg> login = Read<LoginResultMsg>(answer);
            if (!login) return;
            sdk.LoginResult = std::make_shared<LoginResultMsg>(*login);
            sdk.LoginSuccess = true;
            return handlers.onLogin(sdk.LoginResult->accountid);
        }
        default: return;
    }
}

std::string StoreConnector::AccountOr(const std::string& known) {
    const SdkState& sdk = SDKManager::State();
    const std::string& account = sdk.LoginSuccess && sdk.LoginResult ? sdk.LoginResult->accountid : known;
    return account.empty() ? kGuestAccount : account;
}

}  // namespace helvon
