#include "platform/rtl/FileName.h"

#include <cstdlib>
#include <gtest/gtest.h>

TEST(NativeFileName, DrivePathsMapIntoTheDrivesFolder) {
    const struct {
        const char* drives; // nullptr: TOTP_DRIVES unset
        const char16_t* path;
        const char* expected;
    } cases[] = {
        {nullptr, u"d:\\temp\\aa.bmp", "/mnt/d/temp/aa.bmp"},
        {"", u"d:\\temp\\aa.bmp", "/mnt/d/temp/aa.bmp"},
        {"/srv/drives", u"D:\\temp\\aa.bmp", "/srv/drives/d/temp/aa.bmp"},
        {nullptr, u"C:/a/b.bmp", "/mnt/c/a/b.bmp"},
        {nullptr, u"d:aa.bmp", "/mnt/d/aa.bmp"},
        {nullptr, u"/tmp/aa.bmp", "/tmp/aa.bmp"},
        {nullptr, u"relative/aa.bmp", "relative/aa.bmp"},
        {nullptr, u"1:\\aa.bmp", "1:\\aa.bmp"},
    };
    for (const auto& c : cases) {
        if (c.drives != nullptr)
            setenv("TOTP_DRIVES", c.drives, 1);
        else
            unsetenv("TOTP_DRIVES");
        EXPECT_EQ(NativeFileName(c.path), c.expected) << Utf8Encode(c.path);
    }
    unsetenv("TOTP_DRIVES");
}
