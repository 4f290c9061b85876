#include "platform/editors/AdjustFontSize.h"

#include "platform/editors/TextUtils.h"

#include <algorithm>
#include <cstdint>

namespace {

// A size above which the text is wider than availableWidth, judged from its width at a size
// that did not fit. Widths grow about in proportion to the size, not exactly: glyph advances are
// rounded to whole pixels, and points too. The bound allows each character four pixels off the
// proportion, far more than rounding gives, so no size above it fits. Widths are never negative.
int FittingBound(int notFitting, int width, int availableWidth, std::size_t characters) {
    if (availableWidth < 0)
        return 0;
    const std::int64_t slack = 4 * static_cast<std::int64_t>(characters) + 4;
    const std::int64_t proportional = std::int64_t{width} - slack;
    if (proportional <= 0)
        return notFitting;
    return static_cast<int>(std::min<std::int64_t>(
        notFitting, notFitting * (availableWidth + slack) / proportional + 1));
}

} // namespace

void TqxAdjustFontSizeCustomHelper::Calculate(int availableWidth, std::u16string_view text) {
    const int originalHeight = FFont.Height();
    // A larger character height renders at MaxFontPixels, so it is measured and fitted from there.
    FFont.SetHeight(std::max(originalHeight, -MaxFontPixels));
    int width = TextWidth(text);
    if (width > availableWidth) {
        // Widths need not shrink strictly with the size (hinting), so the sizes are tried from
        // the top down and the first that fits is the largest. Sizes above the bound that the
        // last width gives cannot fit and are passed over, so the walk takes a few widths.
        int size = FFont.Size();
        size = std::min(size - 1, FittingBound(size, width, availableWidth, text.size()));
        while (size >= 1) {
            FFont.SetSize(size);
            width = TextWidth(text);
            if (width <= availableWidth)
                return;
            size = std::min(size - 1, FittingBound(size, width, availableWidth, text.size()));
        }
    }
    // Unchanged, at the exact height, which a round trip through points might not give.
    FFont.SetHeight(originalHeight);
}

int TqxAdjustFontSizeHelper::TextWidth(std::u16string_view text) {
    return GetTextWidth(Font(), text);
}
