#include "TextUtils.h"

#include "graphics/Canvas.h"
#include "graphics/DrawText.h"

namespace {

// The screen canvas with the font selected.
HDC MeasuringDC(const TFont& font) {
    TCanvas& screen = ScreenCanvas();
    screen.Font().Assign(&font);
    return screen.Handle();
}

// Puts the context's text colour and background mode back when the call ends, however it ends.
class TTextStateGuard {
public:
    explicit TTextStateGuard(HDC dc)
        : FDC(dc)
        , FTextColor(GetTextColor(dc))
        , FBkMode(GetBkMode(dc)) {}
    ~TTextStateGuard() {
        SetTextColor(FDC, FTextColor);
        SetBkMode(FDC, FBkMode);
    }
    TTextStateGuard(const TTextStateGuard&) = delete;
    TTextStateGuard& operator=(const TTextStateGuard&) = delete;

private:
    HDC FDC;
    TColor FTextColor;
    int FBkMode;
};

} // namespace

int DrawTextOnDC(HDC dc, std::u16string_view text, TRect& rect, int format, int count, TColor color,
                 int bkMode) {
    const TTextStateGuard guard(dc);
    if (color != clDefault)
        SetTextColor(dc, ColorToRGB(color));
    SetBkMode(dc, bkMode);
    return DrawText(dc, text, count, rect, format);
}

int GetTextWidth(const TFont& font, std::u16string_view text) {
    return GetTextExtent(MeasuringDC(font), text).cx;
}

void MeasureTextRect(TRect& rect, std::u16string_view text, const TFont& font, int format) {
    DrawText(MeasuringDC(font), text, -1, rect, format | DT_CALCRECT);
}

int GetFontTextHeight(const TFont& font) {
    return GetTextMetrics(MeasuringDC(font)).tmHeight;
}
