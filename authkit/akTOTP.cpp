#include "authkit/akTOTP.h"

#include "authkit/akBase32.h"
#include "authkit/akEngine.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr int DefaultTimeStep = 30;
constexpr std::size_t PasswordDigits = 6;
constexpr std::size_t MadeUpSecretBytes = 32;
constexpr std::size_t MadeUpSecretLength = 32;

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace

void akTOTPStartup() {
    const auto folder = ProgramFolder();
    if (!folder.empty())
        akEngineLoad(folder / akEngineFileName);
}

void akTOTPShutdown() {
    akEngineUnload();
}

TakTOTP::TakTOTP(TComponent* owner)
    : TComponent(owner)
    , FTimeStep(DefaultTimeStep) {
    if (!akEngineLoaded())
        throw EakTOTP(-1, u"AuthKit TOTP: Error creating component");
}

void TakTOTP::SetTimeStep(int value) {
    // The step divides the clock; a step of 0 or less would have no meaning.
    if (value < 1)
        throw EakTOTP(-5, u"AuthKit TOTP: Time step must be at least 1 second");
    FTimeStep = value;
}

void TakTOTP::CreatePassword() {
    if (FSecret.empty()) {
        const auto random = akEngineRandomBytes(MadeUpSecretBytes);
        FSecret = Str(akBase32Encode(random).substr(0, MadeUpSecretLength));
    }
    // One reading of the clock for both, so the password and its recorded step agree.
    const std::int64_t now = akUnixSeconds();
    FPassword = PasswordAt(now);
    FCreatedAt = now;
}

int TakTOTP::ValidityTime() const {
    if (!FCreatedAt)
        return 0;
    const std::int64_t created = *FCreatedAt;
    const std::int64_t now = akUnixSeconds();
    const std::int64_t step = FTimeStep;
    if (now < created || now - created >= step - created % step)
        return 0;
    return static_cast<int>(step - now % step);
}

bool TakTOTP::ValidatePassword() {
    if (FPassword.size() > PasswordDigits ||
        !std::all_of(FPassword.begin(), FPassword.end(), IsAsciiDigit))
        return false;
    return FPassword == PasswordAt(akUnixSeconds());
}

String TakTOTP::PasswordAt(std::int64_t unixSeconds) const {
    // Steps are counted from the Unix epoch (T0 = 0), the fraction of a step dropped.
    const auto counter = static_cast<std::uint64_t>(unixSeconds / FTimeStep);
    return Str(akEnginePassword(akBase32Decode(Utf8Encode(FSecret)), counter));
}
