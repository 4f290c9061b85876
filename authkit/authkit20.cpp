// The TOTP engine: HMAC-SHA-1 (RFC 2104) and dynamic truncation (RFC 4226) over OpenSSL's
// libcrypto. Only the functions of authkit20.h are exported.

#include "authkit/authkit20.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#define AK20_EXPORT __attribute__((visibility("default")))

namespace {

constexpr unsigned PasswordModulus = 1000000; // 10^6: six digits

// The counter as the 8-byte big-endian message of RFC 4226.
std::array<unsigned char, 8> CounterMessage(std::uint64_t counter) {
    std::array<unsigned char, 8> message{};
    for (int i = 7; i >= 0; --i, counter >>= 8)
        message[i] = static_cast<unsigned char>(counter & 0xFF);
    return message;
}

// RFC 4226 section 5.3: four bytes at the offset that the low nibble of the last byte names,
// big-endian, top bit cleared so that signed and unsigned readers agree.
std::uint32_t DynamicTruncation(const unsigned char* digest, unsigned digestLength) {
    const unsigned offset = digest[digestLength - 1] & 0x0F;
    return (static_cast<std::uint32_t>(digest[offset] & 0x7F) << 24) |
           (static_cast<std::uint32_t>(digest[offset + 1]) << 16) |
           (static_cast<std::uint32_t>(digest[offset + 2]) << 8) |
           static_cast<std::uint32_t>(digest[offset + 3]);
}

} // namespace

extern "C" AK20_EXPORT int ak20_password(const unsigned char* key, size_t key_length,
                                         uint64_t counter, char password[AK20_PASSWORD_SIZE]) {
    if (password == nullptr || (key == nullptr && key_length != 0) || key_length > INT_MAX)
        return AK20_ERROR_PASSWORD;
    // OpenSSL takes an empty key only through a valid pointer.
    static const unsigned char emptyKey = 0;
    const auto message = CounterMessage(counter);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned digestLength = 0;
    if (HMAC(EVP_sha1(), key_length != 0 ? key : &emptyKey, static_cast<int>(key_length),
             message.data(), message.size(), digest.data(), &digestLength) == nullptr ||
        digestLength < 20)
        return AK20_ERROR_PASSWORD;
    const unsigned value = DynamicTruncation(digest.data(), digestLength) % PasswordModulus;
    std::snprintf(password, AK20_PASSWORD_SIZE, "%06u", value);
    return AK20_OK;
}

extern "C" AK20_EXPORT int ak20_random_secret(unsigned char* buffer, size_t length) {
    if (length == 0)
        return AK20_OK;
    if (buffer == nullptr || length > INT_MAX || RAND_bytes(buffer, static_cast<int>(length)) != 1)
        return AK20_ERROR_RANDOM;
    return AK20_OK;
}
