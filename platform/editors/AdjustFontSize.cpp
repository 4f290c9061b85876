#include "platform/editors/AdjustFontSize.h"

#include "platform/editors/TextUtils.h"

void TqxAdjustFontSizeCustomHelper::Calculate(int availableWidth, std::u16string_view text) {
    const int originalHeight = FFont.Height();
    if (TextWidth(text) <= availableWidth)
        return;
    // Widths need not shrink strictly with the size (hinting), so every size is tried from the
    // top down; the first that fits is the largest.
    for (int size = FFont.Size() - 1; size >= 1; --size) {
        FFont.SetSize(size);
        if (TextWidth(text) <= availableWidth)
            return;
    }
    // Back to the exact height, which a round trip through points might not give.
    FFont.SetHeight(originalHeight);
}

int TqxAdjustFontSizeHelper::TextWidth(std::u16string_view text) {
    return GetTextWidth(Font(), text);
}
