#pragma once

#include <string>

namespace helvon {

// Requests carry an operation's name, answers its number as text.
enum class OperateType {
    enOperateType_QV_Init = 1,
    enOperateType_QV_Login,
    enOperateType_QV_UserInfo,
    enOperateType_QV_SwitchAccount,
    enOperateType_QV_ShowLogin,
    enOperateType_QV_Recharge,
    enOperateType_QV_ExitGame,
    enOperateType_QV_CountEvent,
    enOperateType_QV_FaceBookShare,
    enOperateType_QV_CommonProblem,
    enOperateType_QV_ContactService,
    enOperateType_QV_PriceList,
    enOperateType_QV_SpecialRecharge,
    enOperateType_QV_InitFailed,
};

enum class enSDKOperateResult {
    enOperateResult_OK = 1,
    enOperateResult_Fail,
    enOperateResult_OtherStatus,
    enOperateResult_OtherExc,
};

std::string OperationName(OperateType operation);

// The SDK types that the client tells apart. The package table may name others.
struct SdkType {
    static constexpr const char* Pelko = "enSDKType_Pelko";
    static constexpr const char* Lumet = "enSDKType_Lumet";
    static constexpr const char* Sarvo = "enSDKType_Sarvo";
    static constexpr const char* Null = "enSDKType_Null";
};

}  // namespace helvon
