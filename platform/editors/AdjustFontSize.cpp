#include "platform/editors/AdjustFontSize.h"

#include "platform/editors/TextUtils.h"

#include <algorithm>
#include <cstdint>

namespace {

// A size above which the text is wider than availableWidth, judged from its width at a size
// that did not fit. Widths grow about in proportion to the size, not exactly: the em is a whole
// number of pixels, and a font engine that hints rounds each glyph's advance to whole pixels and
// may widen it by a pixel more at some sizes, so between two sizes a character can stray up to
// two pixels from the proportion. The bound allows each character twice that, so no size above it
// fits even where hinting strays most; too much slack costs a measurement or two, too little
// passes over the size that fits. The DejaVu fonts of the tests, as Qt measures them offscreen
// and on X, keep fractional advances: for them a single pixel of slack for the whole text, with
// the size that the bound adds, already gives the sizes of the stepwise rule, so no test on them
// tells four pixels per character from one. Widths are never negative.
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
