#include "platform/rtl/String.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

TEST(Utf8, RoundTripsEveryPlane) {
    const String text = u"A\u00e9\u20ac\U0001F600z"; // 1-, 2-, 3- and 4-byte forms
    const std::string bytes = Utf8Encode(text);
    EXPECT_EQ(bytes, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");
    EXPECT_EQ(Utf8Decode(bytes), text);
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        String expected;
        const char* why;
    } cases[] = {
        {"\x80", u"\uFFFD", "stray continuation byte"},
        {"a\xC3", u"a\uFFFD", "truncated sequence at the end"},
        {"\xC0\xAF", u"\uFFFD", "overlong encoding of '/'"},
        {"\xED\xA0\x80", u"\uFFFD", "encoded surrogate"},
        {"\xE2\x82x", u"\uFFFDx", "sequence cut by an ASCII byte keeps the byte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Decode(c.bytes), c.expected) << c.why;
    EXPECT_EQ(Utf8Encode(String(1, char16_t(0xD800))), "\xEF\xBF\xBD") << "lone surrogate";
}

TEST(Format, FillsPlaceholdersInOrder) {
    EXPECT_EQ(Format(u"Cannot assign a %s to a %s", {u"TFont", u"TBitmap"}),
              u"Cannot assign a TFont to a TBitmap");
    EXPECT_EQ(Format(u"%d%% of %s", {IntToStr(-5), u"x"}), u"-5% of x");
    EXPECT_THROW(Format(u"%s and %s", {u"one"}), EConvertError);
}
