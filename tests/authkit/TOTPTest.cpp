/*
 * Tests the TakTOTP component against a fake clock. The fixture starts the engine once per suite
 * and, for each test, installs a clock that returns FNowMillis. A test sets the time, builds a
 * component, gives it a secret and calls CreatePassword, then reads Password, Secret or
 * ValidityTime. Alternatively it sets a password and calls ValidatePassword. The cases cover the
 * RFC 6238 SHA-1 vectors, the many spellings of a secret, secrets made up when none is given, the
 * countdown of validity, the time step, and a component that outlives the shutdown of its engine.
 */
#include "authkit/akTOTP.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// RFC 6238 appendix B: the SHA-1 seed "12345678901234567890" in Base32.
const String RfcSecret = u"GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ";

// A step start: 1111111110 = 30 * 37037037.
constexpr std::int64_t StepStart = 1111111110;

class TakTOTPTest : public testing::Test {
protected:
    // The engine is loaded once for the whole suite. ComponentOutlivingTheShutDownRaises shuts it
    // down, so it starts it again to leave the suite as it found it.
    static void SetUpTestSuite() { akTOTPStartup(); }
    static void TearDownTestSuite() { akTOTPShutdown(); }

    void SetUp() override {
        // The lambda captures this and reads FNowMillis on every call. Moving the time after a
        // component exists therefore changes what that component sees, as the validity tests rely
        // on.
        akSetClock([this] { return FNowMillis; });
    }
    // Replaces the clock set in SetUp, whose lambda points at this fixture, before the fixture
    // goes away.
    void TearDown() override { akSetClock({}); }

    // Converts seconds to the clock's milliseconds, e.g. 59 s becomes 59000.
    void SetNowSeconds(std::int64_t seconds) { FNowMillis = seconds * 1000; }
    void SetNowMillis(std::int64_t millis) { FNowMillis = millis; }

    // The secret is set before CreatePassword because an empty secret makes CreatePassword invent
    // one (see MakesUpASecretWhenNoneIsGiven).
    String PasswordAt(const String& secret, std::int64_t seconds) {
        SetNowSeconds(seconds);
        TakTOTP totp(nullptr);
        totp.SetSecret(secret);
        totp.CreatePassword();
        return totp.Password();
    }

private:
    std::int64_t FNowMillis = 0;
};

// Used to build 50,000 emoji, each two UTF-16 units, for 100,000 code units in all.
String Repeated(std::u16string_view text, int times) {
    String result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// The RFC 4648 alphabet: A to Z and 2 to 7, so 0, 1, 8 and 9 are outside it.
bool IsBase32Symbol(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'2' && c <= u'7');
}

} // namespace

TEST_F(TakTOTPTest, StartsEmptyWithThirtySecondSteps) {
    TComponent owner(nullptr);
    // Registering with the owner is checked through Components(0), and the owner frees the
    // component.
    auto* totp = new TakTOTP(&owner); // freed by its owner
    EXPECT_EQ(totp->Secret(), u"");
    EXPECT_EQ(totp->Password(), u"");
    EXPECT_EQ(totp->TimeStep(), 30);
    EXPECT_EQ(totp->ValidityTime(), 0) << "no password created yet";
    EXPECT_EQ(owner.Components(0), totp);
}

TEST_F(TakTOTPTest, CreatesRfc6238Sha1Passwords) {
    // RFC 6238 appendix B, SHA-1 column: the last six digits of its eight-digit values.
    const std::pair<std::int64_t, const char16_t*> vectors[] = {
        {59, u"287082"},         {1111111109, u"081804"}, {1111111111, u"050471"},
        {1234567890, u"005924"}, {2000000000, u"279037"}, {20000000000, u"353130"},
    };
    for (const auto& [seconds, expected] : vectors) {
        SetNowSeconds(seconds);
        TakTOTP totp(nullptr);
        totp.SetSecret(RfcSecret);
        totp.CreatePassword();
        EXPECT_EQ(totp.Password(), expected) << "at " << seconds;
        EXPECT_EQ(totp.Secret(), RfcSecret) << "a given secret is kept";
    }
}

TEST_F(TakTOTPTest, SecretSpellingsGiveTheSameKey) {
    const std::pair<String, const char*> spellings[] = {
        {u"gezdgnbvgy3tqojqgezdgnbvgy3tqojq", "lower case"},
        {u"GeZdGnBvGy3tQoJqGeZdGnBvGy3tQoJq", "mixed case"},
        {u" \tGEZD GNBV\tGY3T QOJQ GEZD GNBV GY3T QOJQ\t ", "blanks and tabs"},
        {u"GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ========", "padding"},
        {u"GEZD-GNBV-GY3T-QOJQ-GEZD-GNBV-GY3T-QOJQ", "ASCII outside the alphabet"},
        {u"GEZDGNBV\U0001F600GY3TQOJQ\u00e9GEZDGNBVGY3TQOJQ", "characters beyond ASCII"},
    };
    // Every spelling must decode to the same key as RfcSecret, so each yields the second-59 vector
    // 287082.
    for (const auto& [secret, spelling] : spellings)
        EXPECT_EQ(PasswordAt(secret, 59), u"287082") << spelling;
}

TEST_F(TakTOTPTest, SecretWithoutSymbolsIsTheEmptyKey) {
    // HMAC-SHA-1 under the empty key at counter 1, computed with Python's hmac module.
    const String emptyKeyPassword = u"812658";
    // "=== \t" holds no symbol of the alphabet, so it decodes to the empty key. The component must
    // use that key rather than treat the secret as absent.
    EXPECT_EQ(PasswordAt(u"=== \t", 59), emptyKeyPassword) << "not replaced by a made-up secret";

    // The clock still reads second 59 from PasswordAt, so validation checks the same step.
    TakTOTP totp(nullptr);
    totp.SetPassword(emptyKeyPassword);
    EXPECT_TRUE(totp.ValidatePassword()) << "an empty secret is not made up when validating";
}

TEST_F(TakTOTPTest, AnySecretGivesSixDigits) {
    // String(…, 7) keeps all seven units, including the embedded NUL. The last secret holds lone
    // surrogates.
    const String secrets[] = {
        String(100000, u'Q'),          Repeated(u"\U0001F600", 50000),
        u"\U0001F600\U0001F600",       String(u"\x01\x02\x1b\x7f\0\r\n", 7),
        u"\xD800lone surrogate\xDC00",
    };
    for (const auto& secret : secrets) {
        const String password = PasswordAt(secret, 59);
        EXPECT_EQ(password.size(), 6u);
        EXPECT_TRUE(std::all_of(password.begin(), password.end(),
                                [](char16_t c) { return c >= u'0' && c <= u'9'; }));
    }
}

TEST_F(TakTOTPTest, MakesUpASecretWhenNoneIsGiven) {
    SetNowSeconds(59);
    TakTOTP totp(nullptr);
    totp.CreatePassword();
    const String first = totp.Secret();
    // 32 Base32 symbols carry 32 × 5 / 8 = 20 bytes.
    ASSERT_EQ(first.size(), 32u);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), IsBase32Symbol)) << Utf8Encode(first);
    EXPECT_EQ(totp.Password(), PasswordAt(first, 59)) << "the password is made from that secret";

    totp.CreatePassword();
    EXPECT_EQ(totp.Secret(), first) << "the made-up secret stays until replaced";

    // Setting the empty secret makes the next CreatePassword invent another one.
    totp.SetSecret(u"");
    totp.CreatePassword();
    EXPECT_EQ(totp.Secret().size(), 32u);
    EXPECT_NE(totp.Secret(), first) << "every empty secret gets a new one";
}

TEST_F(TakTOTPTest, ValidityTimeCountsDownToTheEndOfTheStep) {
    struct Case {
        std::int64_t CreatedMillis;
        std::int64_t ReadMillis;
        int Expected;
        const char* Why;
    };
    // Milliseconds per second.
    constexpr std::int64_t s = 1000;
    // ValidityTime counts down against the step in which the password was created, not the step
    // being read, and is 0 once that step is over. It is 30 minus the whole seconds elapsed in the
    // step. For example, a read at 11.999 s gives 30 − 11 = 19, and a read at 0.9 s gives 30.
    const Case cases[] = {
        {(StepStart + 10) * s, (StepStart + 10) * s, 20, "created 10 s into the step"},
        {(StepStart + 10) * s, (StepStart + 11) * s + 999, 19, "one second later"},
        {(StepStart + 10) * s, (StepStart + 29) * s, 1, "last second of the step"},
        {(StepStart + 10) * s, (StepStart + 30) * s, 0, "first second of the next step"},
        {(StepStart + 10) * s, (StepStart + 45) * s, 0, "well into the next step"},
        {(StepStart + 10) * s, (StepStart + 9) * s, 0, "clock set back before creation"},
        {StepStart * s + 500, StepStart * s + 900, 30, "created in the step's first second"},
    };
    for (const auto& c : cases) {
        SetNowMillis(c.CreatedMillis);
        TakTOTP totp(nullptr);
        totp.SetSecret(RfcSecret);
        totp.CreatePassword();
        // The time moves only after creation, since ValidityTime reads the clock when it is
        // called.
        SetNowMillis(c.ReadMillis);
        EXPECT_EQ(totp.ValidityTime(), c.Expected) << c.Why;
    }
}

// Only the current step's password passes: neighbouring steps fail, and so does anything that is
// not exactly six digits. A leading blank is not trimmed.
TEST_F(TakTOTPTest, ValidatesOnlyTheCurrentStepsPassword) {
    struct Case {
        std::int64_t Seconds;
        String Password;
        bool Expected;
        const char* Why;
    };
    // Expected passwords from RFC 6238 appendix B; 1111111109 and 1111111111 lie in
    // neighbouring steps.
    const Case cases[] = {
        {1111111111, u"050471", true, "current step"},
        {1111111111, u"081804", false, "previous step"},
        {1111111109, u"050471", false, "next step"},
        {1111111111, u"0504710", false, "seven digits"},
        {1111111111, u"05047a", false, "a letter"},
        {1111111111, u"", false, "empty"},
        {1111111111, u"50471", false, "five digits"},
        {1111111111, u"\U0001F600", false, "not a digit"},
        {1111111111, u" 050471", false, "seven characters"},
    };
    for (const auto& c : cases) {
        SetNowSeconds(c.Seconds);
        TakTOTP totp(nullptr);
        totp.SetSecret(RfcSecret);
        totp.SetPassword(c.Password);
        EXPECT_EQ(totp.ValidatePassword(), c.Expected) << c.Why;
        // ValidatePassword compares the set password without replacing it with the created one.
        EXPECT_EQ(totp.Password(), c.Password) << "validation leaves the password alone";
    }
}

TEST_F(TakTOTPTest, CreatedPasswordExpiresWithItsStep) {
    SetNowSeconds(StepStart + 10);
    TakTOTP totp(nullptr);
    totp.SetSecret(RfcSecret);
    totp.CreatePassword();
    EXPECT_TRUE(totp.ValidatePassword());
    SetNowSeconds(StepStart + 30);
    // StepStart + 30 is the first second of the next step, so the same password no longer
    // validates.
    EXPECT_FALSE(totp.ValidatePassword());
}

// Both give counter 1: 119 / 60 = 1 and 59 / 30 = 1. This is why the password matches the
// second-59 vector, and why one second remains (120 − 119).
TEST_F(TakTOTPTest, TimeStepSetsTheCounter) {
    // With 60-second steps, second 119 lies in step 1, as second 59 does with 30-second steps.
    SetNowSeconds(119);
    TakTOTP totp(nullptr);
    totp.SetSecret(RfcSecret);
    totp.SetTimeStep(60);
    totp.CreatePassword();
    EXPECT_EQ(totp.Password(), u"287082");
    EXPECT_EQ(totp.ValidityTime(), 1);
}

TEST_F(TakTOTPTest, RejectsTimeStepsBelowOneSecond) {
    TakTOTP totp(nullptr);
    // Both 0 and a negative value raise code -5, and the earlier value of 30 is kept.
    for (const int step : {0, -30}) {
        try {
            totp.SetTimeStep(step);
            ADD_FAILURE() << "step " << step << " accepted";
        } catch (const EakTOTP& error) {
            EXPECT_EQ(error.Code(), -5);
            EXPECT_EQ(error.Message(), u"-5: AuthKit TOTP: Time step must be at least 1 second");
        }
    }
    EXPECT_EQ(totp.TimeStep(), 30);
}

TEST_F(TakTOTPTest, ComponentOutlivingTheShutDownRaises) {
    // The component is made while the engine is loaded. Only the later call meets the unloaded
    // engine, raising code -4.
    TakTOTP totp(nullptr);
    totp.SetSecret(RfcSecret);
    akTOTPShutdown();
    try {
        totp.CreatePassword();
        ADD_FAILURE() << "password made without the engine";
    } catch (const EakTOTP& error) {
        EXPECT_EQ(error.Message(), u"-4: AuthKit TOTP: Library not loaded");
    }
    // After a new startup the same component works again.
    akTOTPStartup();
    EXPECT_NO_THROW(totp.CreatePassword());
}
