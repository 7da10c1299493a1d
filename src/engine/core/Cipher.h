#pragma once

#include <string>
#include <string_view>

namespace helvon {

std::string Base64Encode(std::string_view bytes);
// Passes over white space. Throws for any other text that is not Base64.
std::string Base64Decode(std::string_view text);

// AES-128 in ECB mode with PKCS7 padding, which is what the central server speaks. Both throw for a key that is not
// 16 bytes long; decrypting also throws for a wrong length or padding.
std::string AesEncrypt(std::string_view plain, std::string_view key);
std::string AesDecrypt(std::string_view cipher, std::string_view key);

}  // namespace helvon
