/*
 * Computes MD5 through an OpenSSL context: construct, Add any number of times, then Finish once.
 * Of and OfFile do all of this for a string or a file, the latter in blocks so that its size
 * doesn't matter for memory.
 */
#include "engine/core/Digest.h"

#include <openssl/evp.h>

#include <cstdio>
#include <system_error>

#include "engine/core/Error.h"

namespace helvon {

std::string Md5::Of(std::string_view bytes) {
    Md5 digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::string Md5::OfFile(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    Md5 digest;
    char block[64 * 1024];
    // A file that failed to open skips the loop and is reported below. The last block may be short
    // or empty.
    while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
        digest.Add({block, std::fread(block, 1, sizeof block, file.get())});
    }
    if (!file || std::ferror(file.get()))
        throw Error("cannot read {}: {}", path, std::generic_category().message(errno));
    return digest.Finish();
}

Md5::Md5() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    if (!context_ || !EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr)) throw Error("MD5 is not available");
}

void Md5::Add(std::string_view bytes) {
    EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

// Ends the digest; the context takes no more bytes after it.
std::string Md5::Finish() {
    unsigned char digest[16];
    EVP_DigestFinal_ex(context_.get(), digest, nullptr);
    std::string text;
    // Two digits for each byte, so 10 becomes "0a".
    for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace helvon
