#pragma once
// The AuthKit TOTP component: time-based one-time passwords of RFC 6238 (HMAC-SHA-1, 6 digits,
// steps counted from the Unix epoch). The arithmetic lives in the engine library
// libauthkit20.so, which akTOTPStartup loads from the program's own folder.

#include "authkit/akClock.h"
#include "authkit/akError.h"
#include "platform/rtl/Classes.h"

#include <cstdint>
#include <optional>

// Module start-up: loads the engine from the folder of the running program. A missing or
// unusable library is not an error here; creating a TakTOTP then raises EakTOTP with code -1.
// Calling it again while the engine is loaded does nothing.
void akTOTPStartup();
// Module shut-down: unloads the engine. Components still alive then raise EakTOTP on use.
void akTOTPShutdown();

class TakTOTP : public TComponent {
public:
    // Raises EakTOTP -1 "AuthKit TOTP: Error creating component" when the engine is not loaded.
    explicit TakTOTP(TComponent* owner);

    // The Base32 secret as given; never rejected. Its key is the Base32 decoding of the text's
    // UTF-8 bytes (see akBase32Decode).
    const String& Secret() const { return FSecret; }
    void SetSecret(const String& value) { FSecret = value; }

    // The password that CreatePassword made, or the one to be checked by ValidatePassword.
    const String& Password() const { return FPassword; }
    void SetPassword(const String& value) { FPassword = value; }

    // Seconds per step, 30 from creation. Raises EakTOTP when value is below 1.
    int TimeStep() const { return FTimeStep; }
    void SetTimeStep(int value);

    // Sets Password to the six-digit password of the current step and records the moment of
    // creation. An empty Secret is first replaced by a made-up one: the first 32 characters of
    // the Base32 encoding of 32 random bytes.
    void CreatePassword();

    // Seconds that the last created password stays valid: 0 before any password was created,
    // once its step has ended, and when the clock reads earlier than its creation.
    int ValidityTime() const;

    // True exactly when Password, at most six digits, equals the password of the current step.
    // Neighbouring steps are not accepted.
    bool ValidatePassword();

private:
    String PasswordAt(std::int64_t unixSeconds) const;

    String FSecret;
    String FPassword;
    int FTimeStep;
    std::optional<std::int64_t> FCreatedAt; // Unix second of the last CreatePassword
};
