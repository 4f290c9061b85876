/*
 * Wraps a platform canvas with colour fills and two stacks of saved state: device-context save
 * ids, and copies of the font, brush and pen. SaveState pushes onto both stacks and RestoreState
 * pops both, so SaveDC and SaveState calls must be undone in reverse order.
 */
#include "platform/editors/Canvas.h"

struct TqcCanvas::TSavedState {
    TFont Font;
    TBrush Brush;
    TPen Pen;
};

TqcCanvas::TqcCanvas(TCanvas* canvas)
    : FCanvas(canvas) {}

TqcCanvas::~TqcCanvas() = default;

void TqcCanvas::FillRect(const TRect& rect, TColor color) {
    if (color == clNone)
        return;
    if (color != clDefault)
        Brush().SetColor(color);
    Brush().SetStyle(bsSolid);
    FCanvas->FillRect(rect);
}

void TqcCanvas::SaveDC() {
    // Keeps the id that SaveDC returns, so RestoreDC goes back to exactly this level.
    FSavedDCs.push_back(::SaveDC(Handle()));
}

void TqcCanvas::RestoreDC() {
    if (FSavedDCs.empty())
        return;
    ::RestoreDC(Handle(), FSavedDCs.back());
    FSavedDCs.pop_back();
}

void TqcCanvas::SaveState() {
    SaveDC();
    auto saved = std::make_unique<TSavedState>();
    saved->Font.Assign(&Font());
    saved->Brush.Assign(&Brush());
    saved->Pen.Assign(&Pen());
    FSavedStates.push_back(std::move(saved));
}

void TqcCanvas::RestoreState() {
    if (FSavedStates.empty())
        return;
    // Ownership moves out of the stack, so the copies live until they are assigned back below;
    // with nothing saved, nothing is restored.
    const std::unique_ptr<TSavedState> saved = std::move(FSavedStates.back());
    FSavedStates.pop_back();
    RestoreDC();
    Font().Assign(&saved->Font);
    Brush().Assign(&saved->Brush);
    Pen().Assign(&saved->Pen);
}
