#include "engine/core/Error.h"
#include "engine/reflect/Json.h"
#include "fuzz/FuzzTarget.h"
#include "shell/sdk/SdkMessages.h"

namespace helvon {

// An answer of the SDK, read as the shell reads every answer and then a sign-in.
HELVON_FUZZ_TARGET(SdkAnswer) {
    try {
        const auto answer = FromJson<SDKMsg>(input);
        answer.Operation();
        answer.Succeeded();
    } catch (const Error&) {
    }
    try {
        FromJson<LoginResultMsg>(input);
    } catch (const Error&) {
    }
}

}  // namespace helvon
