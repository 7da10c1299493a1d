#include "shell/config/PackageConfig.h"
#include "engine/core/Cipher.h"
#include "engine/core/Error.h"
#include "engine/reflect/Json.h"
#include "fuzz/FuzzTarget.h"

namespace helvon {

// The central server's answer: base64 of a cipher text, whose plain text is the JSON of the configuration. Both
// layers are fed the input, since no fuzzer finds its way through the cipher.
HELVON_FUZZ_TARGET(PackageConfig) {
    try {
        AesDecrypt(Base64Decode(input), "0123456789abcdef");
    } catch (const Error&) {
    }
    try {
        FromJson<PackageConfig>(input);
    } catch (const Error&) {
    }
}

}  // namespace helvon
