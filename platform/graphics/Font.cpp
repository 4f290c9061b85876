#include "platform/graphics/Font.h"

#include "platform/rtl/Math.h"

namespace {
constexpr int PointsPerInch = 72;
}

int TFont::Size() const {
    return -MulDiv(Height(), PointsPerInch, ScreenPixelsPerInch);
}

void TFont::SetSize(int value) {
    SetHeight(-MulDiv(value, ScreenPixelsPerInch, PointsPerInch));
}

void TFont::Assign(const TPersistent* source) {
    if (const auto* font = dynamic_cast<const TFont*>(source)) {
        FData = font->FData;
        FColor = font->FColor;
        Changed();
        return;
    }
    TPersistent::Assign(source);
}
