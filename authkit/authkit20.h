#pragma once
// The C interface of the TOTP engine, the shared library libauthkit20.so. Plain C types only, so
// that the wrapper can bind it with dlsym and the engine keeps its cryptography to itself.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Results of the engine's functions; the wrapper turns every failure into an exception.
enum {
    AK20_OK = 0,
    AK20_ERROR_PASSWORD = -2, // the HMAC could not be computed
    AK20_ERROR_RANDOM = -3,   // the random number generator could not deliver
};

// Six decimal digits and the terminating zero.
#define AK20_PASSWORD_SIZE 7

// The HOTP value of RFC 4226 for key and counter, with HMAC-SHA-1 and 6 digits, written to
// password as six digits with leading zeros. key may be null when key_length is 0.
int ak20_password(const unsigned char* key, size_t key_length, uint64_t counter,
                  char password[AK20_PASSWORD_SIZE]);

// Fills buffer with length bytes from a cryptographically secure generator: the raw material
// of a made-up secret.
int ak20_random_secret(unsigned char* buffer, size_t length);

#ifdef __cplusplus
}
#endif
