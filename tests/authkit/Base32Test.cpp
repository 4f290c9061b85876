/*
 * Checks the Base32 codec. akBase32Decode is tested against the RFC 4648 vectors and against
 * inputs it must tolerate: it passes over every character outside the alphabet, reads lower case
 * as upper case, and drops an incomplete final group instead of failing. akBase32Encode is tested
 * against the padded RFC output and by a round trip over all 256 byte values. Decode returns its
 * bytes in a std::string while encode takes a byte vector, so the Bytes helper converts between
 * the two.
 */
#include "authkit/akBase32.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

// Bytes is a std::string because that is what akBase32Decode returns, so the two compare directly.
// Source labels the trace.
struct DecodeCase {
    std::string Text;
    std::string Bytes;
    const char* Source;
};

// Each char converts to uint8_t by unsigned wrap-around, so a char holding -1 becomes 255.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

TEST(akBase32Decode, DecodesLenientlyAndNeverFails) {
    const DecodeCase cases[] = {
        {"", "", "RFC 4648 section 10"},
        {"MY======", "f", "RFC 4648 section 10"},
        {"MZXQ====", "fo", "RFC 4648 section 10"},
        {"MZXW6===", "foo", "RFC 4648 section 10"},
        {"MZXW6YQ=", "foob", "RFC 4648 section 10"},
        {"MZXW6YTB", "fooba", "RFC 4648 section 10"},
        {"MZXW6YTBOI======", "foobar", "RFC 4648 section 10"},
        {"mzxw6ytboi", "foobar", "lower case reads as upper case"},
        {"MzXw6yTbOi", "foobar", "mixed case"},
        {" \tMZ XW6\tYTB OI \t", "foobar", "blanks and tabs skipped wherever they stand"},
        {"=MZ=XW6YTBOI==", "foobar", "'=' passed over anywhere"},
        {"MZXW6YTB-OI.", "foobar", "other ASCII outside the alphabet passed over"},
        {"0189MZXW6YTBOI", "foobar", "digits outside the alphabet passed over"},
        {"MZXW6YTB\x01\x1b\x7fOI\r\n", "foobar", "control characters passed over"},
        {"MZXW6YTB\xf0\x9f\x98\x80OI\xc3\xa9", "foobar", "UTF-8 of emoji and accented letter"},
        {"MZXW6YTBO", "fooba", "final group of 1 symbol gives no byte"},
        {"MZXW6YTBOIZ", "fooba", "final group of 3 symbols gives no byte"},
        {"MZXW6YTBMZXW6Y", "fooba", "final group of 6 symbols gives no byte"},
        {"MZX", "", "lone group of 3 symbols"},
        {"====\t ", "", "nothing of the alphabet"},
    };
    for (const auto& c : cases) {
        // Many cases expect the same bytes ("foobar"), so only the trace tells which input failed.
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(akBase32Decode(c.Text), c.Bytes);
    }
}

TEST(akBase32Decode, LongTextDecodesInFull) {
    // 100,000 symbols of value 0 are 12,500 groups of five zero bytes.
    EXPECT_EQ(akBase32Decode(std::string(100000, 'A')), std::string(62500, '\0'));
}

TEST(akBase32Encode, EncodesWithPadding) {
    const std::pair<std::string, std::string> cases[] = {
        // RFC 4648 section 10
        {"", ""},
        {"f", "MY======"},
        {"fo", "MZXQ===="},
        {"foo", "MZXW6==="},
        {"foob", "MZXW6YQ="},
        {"fooba", "MZXW6YTB"},
        {"foobar", "MZXW6YTBOI======"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(akBase32Encode(Bytes(bytes)), text) << bytes;
}

TEST(akBase32Encode, DecodingGivesEveryByteValueBack) {
    std::vector<std::uint8_t> all(256);
    // Fills the vector with 0, 1, …, 255, one of each byte value.
    std::iota(all.begin(), all.end(), 0);
    const std::string decoded = akBase32Decode(akBase32Encode(all));
    // Converts the decoded string back to bytes so that it is compared element by element with the
    // input.
    EXPECT_EQ(Bytes(decoded), all);
}
