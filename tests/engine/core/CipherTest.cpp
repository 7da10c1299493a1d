/*
 * Checks Base64 and AES in both directions against fixed pairs of input and output, and that
 * malformed text, a wrong key or a key of the wrong length throws instead of yielding garbage.
 */
#include "engine/core/Cipher.h"

#include "support/WorldTest.h"

namespace helvon {
namespace {

TEST(Cipher, Base64FollowsTheStandard) {
    for (auto [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // Blanks and line breaks are skipped in decoding.
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYg==\n"), "foob");
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "<html>!!"}) EXPECT_ANY_THROW(Base64Decode(bad)) << bad;
}

TEST(Cipher, AesAgreesWithTheOpensslTool) {
    const std::string cipher = Base64Decode("UcqPzSNZC1rTJv3G8FSwBQMACutP9R0pGI+C5KFiofY=");
    EXPECT_EQ(AesEncrypt("{\"Name\":\"sample\"}", "0123456789abcdef"), cipher);
    EXPECT_EQ(AesDecrypt(cipher, "0123456789abcdef"), "{\"Name\":\"sample\"}");
    EXPECT_ANY_THROW(AesDecrypt(cipher, "fedcba9876543210"));
    // One byte less leaves 31, which is no whole number of 16-byte blocks.
    EXPECT_ANY_THROW(AesDecrypt(cipher.substr(1), "0123456789abcdef"));
    EXPECT_ANY_THROW(AesEncrypt("x", "short"));
}

}  // namespace
}  // namespace helvon
