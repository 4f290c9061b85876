/*
 * Exercises TBitmap's sizing and its SaveToFile: each save test paints a picture with Paint,
 * writes it to a path inside a temporary folder, and checks what Qt reads back, the file's
 * permission bits and that the folder holds no leftover files. Failure cases expect an
 * EFCreateError whose message is "Cannot create file \"<path>\". " followed by the system's text
 * for the error, and expect the earlier file to be unchanged. The symbolic link tests save as
 * TUnprivilegedUser, so folder permissions decide where the save may create files. Drive-letter
 * paths are resolved under the folder named by TOTP_DRIVES.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/rtl/Exception.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/UnprivilegedUser.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Relies on QString::utf16() returning a zero-terminated buffer, because String is built from the
// pointer alone.
String ToString(const QString& text) {
    return String(reinterpret_cast<const char16_t*>(text.utf16()));
}

// Gives an empty array when the file cannot be opened, so a missing file never equals expected
// non-empty contents.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT here returns from this helper only, so the calling test carries on.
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

// Going from 30 x 20 to 5 x 40: pixel (4, 9) lies inside the old red square and keeps its colour,
// while (4, 30) is below the old height of 20 and is new, so it is white. A negative width empties
// the bitmap but leaves its height at 40.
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
    // 54 bytes is the 14-byte file header plus the 40-byte info header, the least a readable BMP
    // can have.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), "BM");
    QImage image;
    ASSERT_TRUE(image.load(path, "BMP"));
    EXPECT_EQ(image.size(), QSize(30, 20));
    // FillRect's right and bottom edges are exclusive, so (9, 9) is the last red pixel and (10,
    // 10) is white.
    EXPECT_EQ(image.pixel(9, 9), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    // Hidden is included so that a leftover dot-named temporary file would also show up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"picture.bmp"});
}

TEST(TBitmap, ReplacesAnExistingFileAndKeepsItsPermissions) {
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.bmp");
    WriteAll(path, "old");
    const QByteArray native = path.toUtf8();
    // The end of the test requires the replaced file to carry these bits over rather than take the
    // mode of a newly created file.
    ASSERT_EQ(chmod(native.constData(), 0640), 0);
    TBitmap bitmap;
    Paint(bitmap);
    bitmap.SaveToFile(ToString(path));
    EXPECT_EQ(QImage(path).size(), QSize(30, 20));
    struct stat replaced {};
    ASSERT_EQ(stat(native.constData(), &replaced), 0);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
}

TEST(TBitmap, AFailedSaveLeavesTheExistingFileAsItWas) {
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.bmp");
    WriteAll(path, "the previous picture");
    TBitmap bitmap;
    bitmap.SetSize(100, 100); // about 30 KB, more than the limit
    try {
        // Scoped to the try block. The save has to fail with the EFBIG text, and afterwards the
        // old contents and a folder with just one file show that nothing partial was left behind.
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
    // Mode 0444 makes the save fail with EACCES instead of replacing the file.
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
    // Any longer name in this folder would be refused with ENAMETOOLONG, so the save must succeed
    // without creating any name longer than this one.
    const QString path = folder.filePath(QString(251, 'n') + ".bmp"); // 255 bytes, NAME_MAX
    TBitmap bitmap;
    Paint(bitmap);
    bitmap.SaveToFile(ToString(path));
    EXPECT_EQ(QImage(path).size(), QSize(30, 20));
}

TEST(TBitmap, AMissingFolderRaisesWithThePathAsGiven) {
    TBitmap bitmap;
    Paint(bitmap);
    // The message has to quote the path exactly as it was passed, with the ENOENT text after it.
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
    // Drive folders are lower case: "d:\\temp\\aa.bmp" lands in <drives>/d/temp/aa.bmp. For E:
    // only the message prefix is compared, because the error text after it is not fixed here.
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

// An empty bitmap still creates the file, but with zero bytes.
TEST(TBitmap, AnEmptyBitmapGivesAnEmptyFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("empty.bmp");
    TBitmap().SaveToFile(ToString(path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);
}

namespace {

// QFile::symLinkTarget gives an absolute path, so even the relative link compares equal to the
// absolute target.
bool IsLinkTo(const QString& link, const QString& target) {
    return QFileInfo(link).isSymLink() && QFile::symLinkTarget(link) == target;
}

} // namespace

TEST(TBitmap, SavingThroughSymbolicLinksReplacesTheFileTheyPointTo) {
    QTemporaryDir folder;
    // The pictures' folder is open to the unprivileged user; the folders of the links are not,
    // so only a save that writes its new file beside the target gets through them.
    ASSERT_EQ(chmod(folder.path().toUtf8().constData(), 0755), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("pictures"));
    ASSERT_EQ(chmod(folder.filePath("pictures").toUtf8().constData(), 0777), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    const QString target = folder.filePath("pictures/picture.bmp");
    WriteAll(target, "old");
    ASSERT_EQ(chmod(target.toUtf8().constData(), 0640), 0);
    const QString link = folder.filePath("link.bmp");
    const QString chained = folder.filePath("chained.bmp");
    const QString lockedLink = folder.filePath("locked/link.bmp");
    // Three routes to one file: a relative link, a link to that link, and an absolute link inside
    // a folder that is locked next.
    ASSERT_EQ(symlink("pictures/picture.bmp", link.toUtf8().constData()), 0); // relative
    ASSERT_EQ(symlink(link.toUtf8().constData(), chained.toUtf8().constData()), 0);
    ASSERT_EQ(symlink(target.toUtf8().constData(), lockedLink.toUtf8().constData()), 0);
    // The link is created first and the folder locked after, so the unprivileged save can create
    // nothing beside that link.
    ASSERT_EQ(chmod(folder.filePath("locked").toUtf8().constData(), 0555), 0);

    TBitmap bitmap;
    Paint(bitmap);
    for (const QString& path : {link, chained, lockedLink}) {
        // Resetting the target on each pass shows that every route, not just the first, replaces
        // it.
        WriteAll(target, "old");
        {
            const TUnprivilegedUser user;
            // The skip only applies when this process can still write the locked folder, which
            // would defeat the purpose of that case.
            if (path == lockedLink &&
                faccessat(AT_FDCWD, folder.filePath("locked").toUtf8().constData(), W_OK,
                          AT_EACCESS) == 0)
                GTEST_SKIP() << "a folder without write permission does not stop this process "
                                "(root that cannot act as another user)";
            bitmap.SaveToFile(ToString(path));
        }
        EXPECT_EQ(QImage(target).size(), QSize(30, 20)) << path.toStdString();
        // All links stay links after the saves, so each save replaced the file they point to
        // rather than the link itself.
        EXPECT_TRUE(IsLinkTo(link, target));
        EXPECT_TRUE(IsLinkTo(chained, link));
        EXPECT_TRUE(IsLinkTo(lockedLink, target));
        struct stat replaced {};
        ASSERT_EQ(stat(target.toUtf8().constData(), &replaced), 0);
        EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    }
    // "pictures" is writable by anyone so the save can work beside the target; a single remaining
    // entry shows that no temporary file was left.
    EXPECT_EQ(QDir(folder.filePath("pictures")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"picture.bmp"});
    // Write permission is given back so QTemporaryDir can delete the folder's entries.
    ASSERT_EQ(chmod(folder.filePath("locked").toUtf8().constData(), 0755), 0);
}

// The dangling link gives ENOENT, a link to itself gives ELOOP and a 0444 target gives EACCES. The
// locked-folder target is writable (0666), but its folder is 0555, and that still gives EACCES.
TEST(TBitmap, ALinkThatCannotBeSavedThroughIsRefusedAndKeptAsItWas) {
    QTemporaryDir base;
    // Open to the unprivileged user: links in a folder anyone may write, pictures in folders
    // that only root may write.
    ASSERT_EQ(chmod(base.path().toUtf8().constData(), 0755), 0);
    QDir(base.path()).mkdir("links");
    QDir(base.path()).mkdir("locked");
    ASSERT_EQ(chmod(base.filePath("links").toUtf8().constData(), 0777), 0);
    const QString lockedPicture = base.filePath("locked/picture.bmp");
    WriteAll(lockedPicture, "the previous picture");
    ASSERT_EQ(chmod(lockedPicture.toUtf8().constData(), 0666), 0);
    const QString readOnlyPicture = base.filePath("links/read-only.bmp");
    WriteAll(readOnlyPicture, "the previous picture");
    ASSERT_EQ(chmod(readOnlyPicture.toUtf8().constData(), 0444), 0);

    struct Case {
        const char* link;
        QString target;
        int error;
    } cases[] = {
        {"dangling.bmp", base.filePath("links/missing.bmp"), ENOENT},
        {"loop.bmp", base.filePath("links/loop.bmp"), ELOOP},
        {"read-only-link.bmp", readOnlyPicture, EACCES},
        {"locked-folder.bmp", lockedPicture, EACCES},
    };
    for (const Case& c : cases)
        ASSERT_EQ(symlink(c.target.toUtf8().constData(),
                          base.filePath(QString("links/") + c.link).toUtf8().constData()),
                  0);
    ASSERT_EQ(chmod(base.filePath("locked").toUtf8().constData(), 0555), 0);

    TBitmap bitmap;
    Paint(bitmap);
    for (const Case& c : cases) {
        const QString link = base.filePath(QString("links/") + c.link);
        try {
            const TUnprivilegedUser user;
            bitmap.SaveToFile(ToString(link));
            ADD_FAILURE() << "saved through " << c.link;
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), u"Cannot create file \"" + ToString(link) + u"\". " +
                                       Str(std::generic_category().message(c.error)));
        }
        EXPECT_TRUE(IsLinkTo(link, c.target)) << c.link;
    }
    EXPECT_EQ(ReadAll(lockedPicture), "the previous picture");
    EXPECT_EQ(ReadAll(readOnlyPicture), "the previous picture");
    // System is added because QDir leaves broken links, such as the dangling and looping ones, out
    // of the list without it.
    EXPECT_EQ(QDir(base.filePath("links")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"dangling.bmp", "locked-folder.bmp", "loop.bmp", "read-only-link.bmp",
                           "read-only.bmp"}));
    // The locked folder is made writable again for cleanup before its listing confirms that no
    // leftover file sits beside the picture.
    ASSERT_EQ(chmod(base.filePath("locked").toUtf8().constData(), 0755), 0);
    EXPECT_EQ(QDir(base.filePath("locked")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"picture.bmp"});
}
