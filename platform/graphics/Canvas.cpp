#include "platform/graphics/Canvas.h"

#include "platform/rtl/Exception.h"

HDC TCanvas::Handle() {
    if (FHandle == nullptr)
        throw EInvalidOperation(u"Canvas does not allow drawing");
    SelectFont(FHandle, FFont.Data());
    SetTextColor(FHandle, ColorToRGB(FFont.Color()));
    SelectBrush(FHandle, FBrush.Data());
    SetBkColor(FHandle, ColorToRGB(FBrush.Color()));
    SetBkMode(FHandle, FBrush.Style() == bsClear ? TRANSPARENT : OPAQUE);
    SelectPen(FHandle, FPen.Data());
    return FHandle;
}

void TCanvas::FillRect(const TRect& rect) {
    ::FillRect(Handle(), rect, FBrush.Data());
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
