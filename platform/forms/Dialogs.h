#pragma once
// The simple message box: modal, one OK button. Every box of the platform goes through one
// replaceable function, so that tests can record boxes instead of waiting for a click.

#include "platform/rtl/String.h"

#include <cstdint>
#include <functional>

enum TMsgDlgType : std::uint8_t { mtError, mtCustom };

using TMessageBoxFunction =
    std::function<void(const String& text, const String& caption, TMsgDlgType type)>;

// Installs the function that shows boxes and returns the one it replaces; an empty function
// restores the platform's box. The platform's box is a modal Qt message box; where no one can
// see it (no application yet, or Qt's offscreen platform) it writes caption and text to stderr
// instead of waiting for a click that can never come.
TMessageBoxFunction SetMessageBoxFunction(TMessageBoxFunction function);

void MessageBox(const String& text, const String& caption, TMsgDlgType type);

// A box without an icon, with the application's title as caption.
void ShowMessage(const String& text);
