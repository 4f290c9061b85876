#pragma once
// The TOTP form as the tests meet it: the program's modules started once, the form made from its
// layout, the kit's clock set by the test, message boxes recorded instead of shown, and drive D:
// in a folder of each test's own.

#include "app/totpf.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int64_t kStepStart = 1'700'000'010; // a multiple of 30
constexpr char kDefaultSecret[] = "QZ7XW3RT2MKV6PNY";

// RFC 6238 with HMAC-SHA-1 (OpenSSL), 30-second steps from the epoch, 6 digits, computed apart
// from the kit; secret holds upper-case letters and digits 2-7 only.
String Rfc6238Password(std::string_view secret, std::int64_t unixSeconds);

// A message box as the recorder saw it, with the form's state at that moment.
struct TBox {
    String Text;
    String Caption;
    TCursor CursorThen;
    String PasswordThen;
    String ValidityThen;
    bool CountingThen;
};

class FormTotpTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The kit's clock stands still at this second (and a quarter).
    void SetClock(std::int64_t unixSeconds);

    String Validity() const { return Form->lblValidity->Caption(); }
    TColor ValidityColor() const { return Form->lblValidity->Font()->Color(); }

    // The folder that stands for drive D: ($TOTP_DRIVES/d); it holds an empty folder temp.
    std::filesystem::path DriveD() const { return FDrives / "d"; }

    TFormTotp* Form = nullptr;
    std::vector<TBox> Boxes;

private:
    std::unique_ptr<TComponent> FOwned;
    std::filesystem::path FDrives;
    std::optional<std::string> FDrivesBefore;
};
