#include "platform/rtl/FileName.h"

#include <cstdlib>

namespace {

bool IsDriveLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

std::string DrivesFolder() {
    const char* drives = std::getenv("TOTP_DRIVES");
    return drives != nullptr && *drives != '\0' ? drives : "/mnt";
}

} // namespace

std::string NativeFileName(std::u16string_view path) {
    if (path.size() < 2 || !IsDriveLetter(path[0]) || path[1] != u':')
        return Utf8Encode(path);
    String rest(path.substr(2));
    for (char16_t& c : rest)
        if (c == u'\\')
            c = u'/';
    // "d:file" is relative to the drive's current folder; the root is the only folder we know.
    if (rest.empty() || rest.front() != u'/')
        rest.insert(rest.begin(), u'/');
    const char letter = static_cast<char>(path[0] | 0x20); // ASCII lower case
    return DrivesFolder() + '/' + letter + Utf8Encode(rest);
}
