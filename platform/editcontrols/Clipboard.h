#pragma once
// The system clipboard.

#include "platform/rtl/Classes.h"

class TClipboard : public TPersistent {
public:
    // Puts a copy of a bitmap's picture on the clipboard, in place of what it held. Any other
    // source goes the persistent-object way, which raises "Cannot assign a <class> to a
    // TClipboard" for a source that cannot copy itself there.
    void Assign(const TPersistent* source) override;
};

// The application's clipboard object.
TClipboard& Clipboard();
