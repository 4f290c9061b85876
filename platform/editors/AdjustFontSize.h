#pragma once
// Fitting a font's point size to a width.

#include "platform/graphics/Font.h"

class TqxAdjustFontSizeCustomHelper {
public:
    TqxAdjustFontSizeCustomHelper() = default;
    virtual ~TqxAdjustFontSizeCustomHelper() = default;
    TqxAdjustFontSizeCustomHelper(const TqxAdjustFontSizeCustomHelper&) = delete;
    TqxAdjustFontSizeCustomHelper& operator=(const TqxAdjustFontSizeCustomHelper&) = delete;

    // The helper's own font, whose size Calculate adjusts.
    TFont& Font() { return FFont; }

    // Leaves Font's Size at the largest whole point size, from 1 up to the size it has, at which
    // the text is no wider than availableWidth. The size stays as it is when the text already
    // fits, and also when it fits at no size: the font never grows. A character height beyond
    // MaxFontPixels renders at MaxFontPixels, so it is measured as that one and the sizes tried
    // start below it. A few widths are measured, however large the font.
    void Calculate(int availableWidth, std::u16string_view text);

protected:
    // Width in pixels of the text in Font at its present size; never negative, and growing about
    // in proportion to the size.
    virtual int TextWidth(std::u16string_view text) = 0;

private:
    TFont FFont;
};

// Measures on the shared screen canvas.
class TqxAdjustFontSizeHelper : public TqxAdjustFontSizeCustomHelper {
protected:
    int TextWidth(std::u16string_view text) override;
};
