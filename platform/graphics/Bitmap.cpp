#include "platform/graphics/Bitmap.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FileName.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

// A bitmap may be 0 pixels wide and still have a height (or the other way round); the picture
// then has no pixels.
struct TBitmap::TImage {
    int Width = 0;
    int Height = 0;
    QImage Pixels;
};

TBitmap::TBitmap()
    : FImage(std::make_unique<TImage>())
    , FDC(std::make_unique<TDeviceContext>(&FImage->Pixels)) {
    FCanvas.SetHandle(FDC.get());
}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
    return FImage->Width;
}

int TBitmap::Height() const {
    return FImage->Height;
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height())
        return;
    // The canvas's painter works on the old pixels, which are replaced here.
    FDC->EndPainting();
    FImage->Width = width;
    FImage->Height = height;
    QImage resized;
    if (width > 0 && height > 0) {
        resized = QImage(width, height, QImage::Format_RGB32);
        resized.fill(Qt::white);
        if (!FImage->Pixels.isNull())
            QPainter(&resized).drawImage(0, 0, FImage->Pixels);
    }
    // Assigned into the same QImage object, which the device context keeps drawing on.
    FImage->Pixels = std::move(resized);
}

const QImage& TBitmap::Image() const {
    FDC->EndPainting();
    return FImage->Pixels;
}

namespace {

// The mode of a new file, or that of the file it replaces.
mode_t FileMode(const std::string& path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A rename replaces a file whatever the file's own permissions say, so a read-only target is
// refused here, as creating it for writing would be. A file without any write bit counts as
// read-only also for root, like the read-only attribute of a Windows file.
int CheckWritable(const std::string& path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) != 0)
        return 0; // a new file: creating it in the folder tells
    if (S_ISDIR(existing.st_mode))
        return EISDIR;
    if ((existing.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0)
        return EACCES;
    return 0;
}

// The file that path names: a symbolic link (or a chain of them) gives the file it points to, so
// that the new file replaces that one in its own folder and the link stays, as writing through
// open() would. A link that leads nowhere or in a loop cannot be written through: ENOENT, ELOOP.
// Returns 0 or the errno.
int FollowLinks(std::string& path) {
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return 0; // no link: the steps that follow report what there is to report
    std::unique_ptr<char, void (*)(void*)> target(realpath(path.c_str(), nullptr), std::free);
    if (target == nullptr)
        return errno;
    path = target.get();
    return 0;
}

// Writes the bytes to a new file in the target's folder and renames it over the target, so the
// target is either the old file or the complete new one. Returns 0 or the failing step's errno.
int ReplaceFile(std::string path, const QByteArray& bytes) {
    if (const int error = FollowLinks(path); error != 0)
        return error;
    if (const int error = CheckWritable(path); error != 0)
        return error;
    // A short name of its own, so that a target name near the length limit still has room.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::string temporary =
        ((folder.empty() ? std::filesystem::path(".") : folder) / ".save-XXXXXX").string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return errno;
    const bool written = WriteAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) &&
                         fchmod(fd, FileMode(path)) == 0 && fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0)
        unlink(temporary.c_str());
    return error;
}

} // namespace

void TBitmap::SaveToFile(const String& fileName) const {
    QByteArray bytes;
    int error = 0;
    if (!Empty()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!Image().save(&buffer, "BMP"))
            error = EIO;
    }
    if (error == 0)
        error = ReplaceFile(NativeFileName(fileName), bytes);
    if (error != 0)
        throw EFCreateError(Format(u"Cannot create file \"%s\". %s",
                                   {fileName, Str(std::generic_category().message(error))}));
}
