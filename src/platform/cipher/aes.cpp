/*
 * Encrypts and decrypts a whole text in one call, with OpenSSL. Both directions share one
 * function, which derives the key and the initialization vector from the password, runs the cipher
 * and trims the output to what was written.
 */
#include "platform/cipher/aes.hpp"

#include <array>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace zarvelo::aes_256_cbc {
namespace {

enum class Direction { decrypt, encrypt };

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> run(Direction direction, std::string_view input,
                               std::string_view password) {
    const EVP_CIPHER* cipher = EVP_aes_256_cbc();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::array<unsigned char, EVP_MAX_KEY_LENGTH> key{};
    std::array<unsigned char, EVP_MAX_IV_LENGTH> iv{};
    // Padding adds 1 to 16 bytes, so 16 bytes of text become 32 and empty text becomes 16.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int size = 0;
    int last = 0;

    // Stops at the first step that fails. The order matters: the key and vector must be filled
    // before the cipher takes them, and the final call writes right behind the `size` bytes of the
    // update.
    const bool done = context &&
                      EVP_BytesToKey(cipher, EVP_sha256(), nullptr, bytes_of(password),
                                     static_cast<int>(password.size()), 1, key.data(), iv.data()) &&
                      EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(),
                                        direction == Direction::encrypt) &&
                      EVP_CipherUpdate(context.get(), out, &size, bytes_of(input),
                                       static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), out + size, &last);
    if (!done) {
        // OpenSSL queues errors per thread, and a later call could mistake this one for its own.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(size + last);
    return output;
}

}  // namespace

// Throws `std::bad_optional_access` if OpenSSL fails, since there is no result to return.
std::string encrypt(std::string_view text, const std::string& password) {
    return run(Direction::encrypt, text, password).value();
}

// Also gives nothing for input that is empty or no multiple of 16 bytes.
std::optional<std::string> decrypt(std::string_view bytes, const std::string& password) {
    return run(Direction::decrypt, bytes, password);
}

}  // namespace zarvelo::aes_256_cbc
