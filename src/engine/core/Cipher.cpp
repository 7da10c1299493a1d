/*
 * Wraps OpenSSL's EVP calls for Base64 and AES over whole strings. Both AES directions share
 * RunAes, and failures come out as Error.
 */
#include "engine/core/Cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Error.h"

namespace helvon {
namespace {

constexpr size_t kAesBytes = 16;  // Of a key and of a block.
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RunAes(std::string_view input, std::string_view key, bool encrypt) {
    if (key.size() != kAesBytes) throw Error("an AES key has {} bytes, not {}", kAesBytes, key.size());
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so the output may be a whole block longer than the input: 16
    // bytes encrypt to 32.
    std::string output(input.size() + kAesBytes, '\0');
    int body = 0;
    int tail = 0;
    // ECB takes no initialization vector, hence the null. When decrypting, the last block is held
    // back until the final call, which checks its padding and writes after the body.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, In(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Count(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        throw Error(encrypt ? "AES is not available" : "the encrypted data has a wrong length or padding");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing zero, which its result doesn't count. For 4 bytes
    // there is room for 9 characters, and 8 are kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Count(bytes)));
    return text;
}

std::string Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Gives 0 when nothing but padding is left, since npos + 1 wraps around. Empty text thus
    // decodes to an empty string, while "====" fails for too much padding.
    const size_t length = digits.find_last_not_of('=') + 1;
    const size_t padding = digits.size() - length;
    // A stray character counts only before the trailing padding, so a '=' in the middle is refused
    // too.
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kBase64Digits) < length) {
        throw Error("the text is not Base64");
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(digits), Count(digits));
    // The decoder turns each '=' into zero bits and still writes full groups of three. "QQ=="
    // gives 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string AesEncrypt(std::string_view plain, std::string_view key) {
    return RunAes(plain, key, true);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key) {
    return RunAes(cipher, key, false);
}

}  // namespace helvon
