/*
 * Gives the SDK enums their text names, from which an operation's name is looked up by its number.
 */
#include "platform/sdk/SdkCodes.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

std::string OperationName(OperateType operation) {
    // The enum counts from 1 and the list from 0, so Login, number 2, is entry 1.
    return At(TypeOf<OperateType>().enumerators, static_cast<int>(operation) - 1).name;
}

// The names must keep the enum's order, because the closing 1 gives the number of the first and
// the others follow on.
REFLECT(OperateType) {
    type.exported("Helvon").values(
        {"enOperateType_QV_Init", "enOperateType_QV_Login", "enOperateType_QV_UserInfo",
         "enOperateType_QV_SwitchAccount", "enOperateType_QV_ShowLogin", "enOperateType_QV_Recharge",
         "enOperateType_QV_ExitGame", "enOperateType_QV_CountEvent", "enOperateType_QV_FaceBookShare",
         "enOperateType_QV_CommonProblem", "enOperateType_QV_ContactService", "enOperateType_QV_PriceList",
         "enOperateType_QV_SpecialRecharge", "enOperateType_QV_InitFailed"},
        1);
}

REFLECT(enSDKOperateResult) {
    type.exported("Helvon").values(
        {"enOperateResult_OK", "enOperateResult_Fail", "enOperateResult_OtherStatus", "enOperateResult_OtherExc"}, 1);
}

}  // namespace helvon
