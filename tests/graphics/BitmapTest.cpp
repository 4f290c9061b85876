#include "platform/graphics/Bitmap.h"

#include "platform/rtl/Exception.h"
#include "tests/support/FileSizeLimit.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>

namespace {

String ToString(const QString& text) {
    return String(reinterpret_cast<const char16_t*>(text.utf16()));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A 30 x 20 picture: white with a red square in the top-left corner.
void Paint(TBitmap& bitmap) {
    bitmap.SetSize(30, 20);
    bitmap.Canvas().Brush().SetColor(clRed);
    bitmap.Canvas().FillRect({0, 0, 10, 10});
}

} // namespace

TEST(TBitmap, NewPixelsAreWhiteAndResizingKeepsTheOverlap) {
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    Paint(bitmap);
    EXPECT_EQ(bitmap.Width(), 30);
    EXPECT_EQ(bitmap.Height(), 20);
    bitmap.SetSize(5, 40);
    HDC dc = bitmap.Canvas().Handle();
    EXPECT_EQ(GetPixel(dc, 4, 9), clRed);
    EXPECT_EQ(GetPixel(dc, 4, 30), clWhite);
    bitmap.SetWidth(-4);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Height(), 40);
}

TEST(TBitmap, SavesAWindowsBitmapThatQtReadsBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.bmp");
    TBitmap bitmap;
    Paint(bitmap);
    bitmap.SaveToFile(ToString(path));

    const QByteArray bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), "BM");
    QImage image;
    ASSERT_TRUE(image.load(path, "BMP"));
    EXPECT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(image.pixel(9, 9), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"picture.bmp"});
}

TEST(TBitmap, ReplacesAnExistingFileAndKeepsItsPermissions) {
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.bmp");
    WriteAll(path, "old");
    const QByteArray native = path.toUtf8();
    ASSERT_EQ(chmod(native.constData(), 0640), 0);
    TBitmap bitmap;
    Paint(bitmap);
    bitmap.SaveToFile(ToString(path));
    EXPECT_EQ(QImage(path).size(), QSize(30, 20));
    struct stat replaced {};
    ASSERT_EQ(stat(native.constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
}

TEST(TBitmap, AFailedSaveLeavesTheExistingFileAsItWas) {
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.bmp");
    WriteAll(path, "the previous picture");
    TBitmap bitmap;
    bitmap.SetSize(100, 100); // about 30 KB, more than the limit
    try {
        const TFileSizeLimit limit(1000);
        bitmap.SaveToFile(ToString(path));
        FAIL() << "no exception";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), u"Cannot create file \"" + ToString(path) + u"\". " +
                                   Str(std::generic_category().message(EFBIG)));
    }
    EXPECT_EQ(ReadAll(path), "the previous picture");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"picture.bmp"});
}

TEST(TBitmap, AReadOnlyFileIsRefusedAndKeptAsItWas) {
    // No write bit: read-only for everyone, root included, as a read-only Windows file.
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.bmp");
    WriteAll(path, "the previous picture");
    ASSERT_EQ(chmod(path.toUtf8().constData(), 0444), 0);
    TBitmap bitmap;
    Paint(bitmap);
    try {
        bitmap.SaveToFile(ToString(path));
        FAIL() << "no exception";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), u"Cannot create file \"" + ToString(path) + u"\". " +
                                   Str(std::generic_category().message(EACCES)));
    }
    EXPECT_EQ(ReadAll(path), "the previous picture");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"picture.bmp"});
}

TEST(TBitmap, ANameAtTheLengthLimitSaves) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QString(251, 'n') + ".bmp"); // 255 bytes, NAME_MAX
    TBitmap bitmap;
    Paint(bitmap);
    bitmap.SaveToFile(ToString(path));
    EXPECT_EQ(QImage(path).size(), QSize(30, 20));
}

TEST(TBitmap, AMissingFolderRaisesWithThePathAsGiven) {
    TBitmap bitmap;
    Paint(bitmap);
    const String path = u"/nonexistent-folder-of-the-tests/aa.bmp";
    try {
        bitmap.SaveToFile(path);
        FAIL() << "no exception";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), u"Cannot create file \"" + path + u"\". " +
                                   Str(std::generic_category().message(ENOENT)));
    }
}

TEST(TBitmap, ADrivePathWritesIntoTheDrivesFolder) {
    QTemporaryDir drives;
    ASSERT_TRUE(QDir(drives.path()).mkpath("d/temp"));
    setenv("TOTP_DRIVES", drives.path().toUtf8().constData(), 1);
    TBitmap bitmap;
    Paint(bitmap);
    bitmap.SaveToFile(u"d:\\temp\\aa.bmp");
    EXPECT_EQ(QImage(drives.filePath("d/temp/aa.bmp")).size(), QSize(30, 20));
    try {
        bitmap.SaveToFile(u"E:\\temp\\aa.bmp"); // drives/e does not exist
        FAIL() << "no exception";
    } catch (const EFCreateError& e) {
        const String expected = u"Cannot create file \"E:\\temp\\aa.bmp\". ";
        EXPECT_EQ(e.Message().substr(0, expected.size()), expected);
    }
    unsetenv("TOTP_DRIVES");
}

TEST(TBitmap, AnEmptyBitmapGivesAnEmptyFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("empty.bmp");
    TBitmap().SaveToFile(ToString(path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);
}
