/*
 * Draws and measures text through Windows GDI calls. Drawing works on the caller's device context
 * and puts its state back when done: DrawTextOnDC resets only the text colour and background mode,
 * and DrawWrappedText saves the whole context because it also selects a font. Measuring assigns
 * the font to the shared screen canvas and asks its handle, so the three measuring functions share
 * that canvas and leave the font selected there.
 */
#include "platform/editors/TextUtils.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"

#include <algorithm>

namespace {

// The screen canvas with the font selected.
HDC MeasuringDC(const TFont& font) {
    TCanvas& screen = ScreenCanvas();
    // The font stays assigned to the screen canvas afterwards; each measuring call assigns its
    // own, so none relies on an earlier call's font.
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

// The whole state of a device context, put back when the scope ends, however it ends.
class TSavedDC {
public:
    explicit TSavedDC(HDC dc)
        : FDC(dc)
        , FLevel(SaveDC(dc)) {}
    ~TSavedDC() { RestoreDC(FDC, FLevel); }
    TSavedDC(const TSavedDC&) = delete;
    TSavedDC& operator=(const TSavedDC&) = delete;

private:
    HDC FDC;
    int FLevel;
};

} // namespace

int DrawTextOnDC(HDC dc, std::u16string_view text, TRect& rect, int format, int count, TColor color,
                 int bkMode) {
    // Built before any change so its destructor restores colour and mode on every way out,
    // DrawText's included.
    const TTextStateGuard guard(dc);
    if (color != clDefault)
        SetTextColor(dc, ColorToRGB(color));
    SetBkMode(dc, bkMode);
    return DrawText(dc, text, count, rect, format);
}

void DrawWrappedText(HDC dc, std::u16string_view text, const TRect& rect, int flags,
                     const TFont& font, TColor textColor) {
    if (text.empty())
        return;
    // The whole state is saved because SelectFont below changes the selected font, which
    // TTextStateGuard would not put back.
    const TSavedDC saved(dc);
    SelectFont(dc, font.Data());
    SetTextColor(dc, ColorToRGB(textColor == clDefault ? font.Color() : textColor));
    SetBkMode(dc, TRANSPARENT);
    int format = DT_NOPREFIX;
    if ((flags & qctoCenterX) != 0)
        format |= DT_CENTER;
    if ((flags & qctoWordBreak) != 0)
        format |= DT_WORDBREAK;
    TRect block = rect;
    if ((flags & qctoCenterY) != 0) {
        TRect measured = rect;
        // The same format with DT_CALCRECT measures without drawing, so the measured height has
        // the same line breaks as the drawn text.
        DrawText(dc, text, -1, measured, format | DT_CALCRECT);
        // Rect height 100 and measured 40 start the block 30 below the top; measured 130 gives
        // -15, clamped to 0, so the block starts at the top.
        block.Top = rect.Top + std::max(0, (rect.Height() - measured.Height()) / 2);
    }
    DrawText(dc, text, -1, block, format);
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
