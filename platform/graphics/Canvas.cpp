#include "platform/graphics/Canvas.h"

#include "platform/rtl/Exception.h"

HDC TCanvas::Handle() {
    const HDC dc = BrushHandle();
    SelectFont(dc, FFont.Data());
    SetTextColor(dc, ColorToRGB(FFont.Color()));
    SelectPen(dc, FPen.Data());
    return dc;
}

HDC TCanvas::BrushHandle() {
    if (FHandle == nullptr)
        throw EInvalidOperation(u"Canvas does not allow drawing");
    SelectBrush(FHandle, FBrush.Data());
    SetBkColor(FHandle, ColorToRGB(FBrush.Color()));
    SetBkMode(FHandle, FBrush.Style() == bsClear ? TRANSPARENT : OPAQUE);
    return FHandle;
}

void TCanvas::FillRect(const TRect& rect) {
    // As on Windows, a fill needs the brush alone: the font's colour (a system colour takes a
    // palette look-up) and the pen are left to the calls that use them.
    ::FillRect(BrushHandle(), rect, FBrush.Data());
}

void TCanvas::Rectangle(const TRect& rect) {
    ::Rectangle(Handle(), rect);
}

TSize TCanvas::TextExtent(std::u16string_view text) {
    return GetTextExtent(Handle(), text);
}

namespace {

struct TScreen {
    TDeviceContext Measuring{nullptr};
    TCanvas Canvas;
    TScreen() { Canvas.SetHandle(&Measuring); }
};

} // namespace

TCanvas& ScreenCanvas() {
    static TScreen screen;
    return screen.Canvas;
}
