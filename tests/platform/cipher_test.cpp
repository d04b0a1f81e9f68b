/*
 * Checks Base64 and password-based AES-256-CBC against fixed expected texts, and that input which
 * cannot be decoded or decrypted gives nullopt.
 */
#include <gtest/gtest.h>

#include "platform/cipher/aes.hpp"
#include "platform/cipher/base64.hpp"

namespace zarvelo {
namespace {

TEST(Base64, IsTheStandardOneAndRefusesAnythingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\xfe\0", 4}, "+//+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // Refused are wrong lengths, padding in the middle, a space and a byte outside ASCII. "Z==="
    // fails because one character carries only 6 bits, less than a byte.
    for (const char* text : {"Z", "Zg=", "Z===", "Z=g=", "Zm 9", "Zm9\xff"}) {
        EXPECT_EQ(base64::decode(text), std::nullopt) << text;
    }
}

// The expected bytes come from the `openssl enc` command.
TEST(Cipher, SpeaksWithOtherProgramsAndRefusesWhatItCannotDecrypt) {
    const std::string bytes = aes_256_cbc::encrypt("The quick brown fox", "secret");
    // The 19 bytes are padded to two blocks of 16, hence 32 bytes or 44 characters.
    EXPECT_EQ(base64::encode(bytes), "QoOgDxQ1yAq2GsnuJmLWxLsgd+ngSie4AcbDMJ6Xci8=");
    EXPECT_EQ(base64::encode(aes_256_cbc::encrypt({}, "")), "95xeesQQl2VuQhj8VdYHGA==");

    EXPECT_EQ(aes_256_cbc::decrypt(bytes, "secret"), "The quick brown fox");
    EXPECT_EQ(aes_256_cbc::decrypt(bytes, "other"), std::nullopt);
    // The 31 bytes left are not a whole number of blocks.
    EXPECT_EQ(aes_256_cbc::decrypt(bytes.substr(1), "secret"), std::nullopt);
    EXPECT_EQ(aes_256_cbc::decrypt({}, "secret"), std::nullopt);
}

}  // namespace
}  // namespace zarvelo
