#pragma once
// File names as the program writes them, mapped onto this system's file tree.

#include "platform/rtl/String.h"

#include <string>
#include <string_view>

// The native (UTF-8) file name of a path as the program gives it. A path of the form X:\dir\file
// names a file on drive X, whose folder is $TOTP_DRIVES/x (lower-case letter), or /mnt/x when
// TOTP_DRIVES is unset or empty, as under WSL; its backslashes become slashes. Any other path is
// taken as it is.
std::string NativeFileName(std::u16string_view path);
