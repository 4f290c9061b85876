#pragma once
// The editor framework's canvas wrapper: draws on a borrowed canvas, fills with a colour of the
// caller's, and saves and restores the device context and the canvas's font, brush and pen.

#include "platform/graphics/Canvas.h"

#include <memory>
#include <vector>

class TqcCanvas {
public:
    // The canvas is borrowed and must outlive the wrapper.
    explicit TqcCanvas(TCanvas* canvas);
    TqcCanvas(const TqcCanvas&) = delete;
    TqcCanvas& operator=(const TqcCanvas&) = delete;
    ~TqcCanvas();

    TCanvas* Canvas() const { return FCanvas; }
    // The canvas's device context.
    HDC Handle() const { return FCanvas->Handle(); }
    TFont& Font() const { return FCanvas->Font(); }
    TBrush& Brush() const { return FCanvas->Brush(); }
    TPen& Pen() const { return FCanvas->Pen(); }

    // Fills with a solid brush of the colour, which the canvas's brush keeps afterwards. clNone
    // draws nothing; clDefault fills with the brush's present colour.
    void FillRect(const TRect& rect, TColor color);

    // Saves the whole device-context state (world transform and graphics mode included); each
    // RestoreDC goes back to the latest SaveDC not yet restored.
    void SaveDC();
    void RestoreDC();
    // SaveDC plus copies of the canvas's font, brush and pen; RestoreState puts all of it back.
    void SaveState();
    void RestoreState();

private:
    struct TSavedState;
    TCanvas* FCanvas;
    std::vector<int> FSavedDCs;
    std::vector<std::unique_ptr<TSavedState>> FSavedStates;
};
