/*
 * Setters and copies for brushes and pens; each change ends in Changed, and an Assign from any
 * other kind of object goes to TPersistent::Assign.
 */
#include "platform/graphics/Brush.h"

void TBrush::SetColor(TColor value) {
    // A clear brush given its own colour still goes on, so that it turns solid and Changed runs:
    // clear white given white becomes solid white.
    if (FData.Color == value && FData.Style != bsClear)
        return;
    FData.Color = value;
    FData.Style = bsSolid;
    Changed();
}

void TBrush::Assign(const TPersistent* source) {
    if (const auto* brush = dynamic_cast<const TBrush*>(source)) {
        FData = brush->FData;
        Changed();
        return;
    }
    TPersistent::Assign(source);
}

void TPen::Assign(const TPersistent* source) {
    if (const auto* pen = dynamic_cast<const TPen*>(source)) {
        FData = pen->FData;
        Changed();
        return;
    }
    TPersistent::Assign(source);
}
