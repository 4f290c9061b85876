/*
 * Backs the FormTotpTest fixture. A global environment starts the program's modules once, and
 * Rfc6238Password reckons passwords with OpenSSL's HMAC apart from the kit. SetUp gives each test
 * its own drive folder, a fixed clock, a recording message box and a fresh form. TearDown undoes
 * these in reverse, destroying the form first.
 */
#include "tests/app/FormTotpTestSupport.h"

#include "authkit/akClock.h"
#include "barcode/BarCodeSymbologyRegistry.h"
#include "platform/forms/Dialogs.h"

#include <cstdio>
#include <cstdlib>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

// The program's own modules, started once for the test program after the forms module and in the
// program's order; shut down in reverse.
class TModulesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        akTOTPStartup();
        qxBarCodeStartup();
    }
    void TearDown() override {
        qxBarCodeShutdown();
        qxBarCodeUtilsShutdown();
        akTOTPShutdown();
    }
};

[[maybe_unused]] testing::Environment* const kModulesEnvironment =
    testing::AddGlobalTestEnvironment(new TModulesEnvironment);

// RFC 4648 Base32 of upper-case letters and digits 2-7, restated here apart from the kit's.
std::string Base32Key(std::string_view secret) {
    std::string key;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : secret) {
        // Each character adds 5 bits: letters map to 0-25 and digits 2-7 to 26-31, so '2' gives
        // 26.
        buffer = (buffer << 5) | unsigned(c >= 'A' && c <= 'Z' ? c - 'A' : c - '2' + 26);
        bits += 5;
        // Once 8 or more bits wait, the top 8 leave as one key byte. A remainder under 8 at the
        // end is dropped, so 16 characters give 80 bits, which is 10 bytes.
        if (bits >= 8) {
            bits -= 8;
            key += char((buffer >> bits) & 0xFF);
        }
    }
    return key;
}

} // namespace

String Rfc6238Password(std::string_view secret, std::int64_t unixSeconds) {
    const std::string key = Base32Key(secret);
    unsigned char message[8];
    // The counter is the number of whole 30-second steps since the epoch, written big-endian into
    // 8 bytes.
    std::uint64_t counter = static_cast<std::uint64_t>(unixSeconds / 30);
    for (int i = 7; i >= 0; --i, counter >>= 8)
        message[i] = counter & 0xFF;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha1(), key.data(), int(key.size()), message, sizeof message, digest, &length);
    // The low 4 bits of the last SHA-1 byte pick an offset from 0 to 15. The 31 bits from that
    // offset, top bit masked off, are then reduced modulo 10^6.
    const int offset = digest[19] & 0x0F;
    const std::uint32_t value = (std::uint32_t(digest[offset] & 0x7F) << 24) |
                                (std::uint32_t(digest[offset + 1]) << 16) |
                                (std::uint32_t(digest[offset + 2]) << 8) | digest[offset + 3];
    char text[7];
    // %06u keeps leading zeros, so 42 becomes 000042.
    std::snprintf(text, sizeof text, "%06u", value % 1000000);
    return Str(text);
}

void FormTotpTest::SetUp() {
    std::string drives = (std::filesystem::temp_directory_path() / "totp-drives-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why drives is a mutable string.
    ASSERT_NE(mkdtemp(drives.data()), nullptr);
    FDrives = drives;
    std::filesystem::create_directories(DriveD() / "temp");
    // The earlier value is kept so that TearDown can restore it, or unset the variable if there
    // was none.
    if (const char* before = std::getenv("TOTP_DRIVES"))
        FDrivesBefore = before;
    setenv("TOTP_DRIVES", drives.c_str(), 1);

    SetClock(kStepStart + 10);
    // Each box is recorded together with the form's state at the moment it is shown, so tests can
    // see what a handler had done before it reported.
    SetMessageBoxFunction([this](const String& text, const String& caption, TMsgDlgType) {
        Boxes.push_back({text, caption, Screen->Cursor(), Form->txtPassword->Text(), Validity(),
                         Form->Timer1->Enabled()});
    });
    // Made through the class registry with no owner, so the fixture alone destroys it.
    FOwned = ComponentClassOf<TFormTotp>()->Create(nullptr);
    Form = static_cast<TFormTotp*>(FOwned.get());
}

void FormTotpTest::TearDown() {
    FOwned.reset();
    SetMessageBoxFunction({});
    akSetClock({});
    if (FDrivesBefore)
        setenv("TOTP_DRIVES", FDrivesBefore->c_str(), 1);
    else
        unsetenv("TOTP_DRIVES");
    if (!FDrives.empty())
        std::filesystem::remove_all(FDrives);
}

void FormTotpTest::SetClock(std::int64_t unixSeconds) {
    // Second s reads as s * 1000 + 250 milliseconds.
    akSetClock([unixSeconds] { return unixSeconds * 1000 + 250; });
}
