/*
 * Plain value structs hold each drawing object's settings, and device contexts copy them when a
 * canvas selects them. TBrush and TPen wrap these structs as graphics objects whose setters pass
 * through Update. Data hands the settings whole to SelectBrush and SelectPen.
 */
#pragma once
// Brushes fill areas; pens draw outlines.

#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsObject.h"

#include <cstdint>

enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

struct TBrushData {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    // The defaulted equality compares colour and style field by field.
    bool operator==(const TBrushData&) const = default;
};

class TBrush : public TGraphicsObject {
public:
    TColor Color() const { return FData.Color; }
    // A clear brush that is given a colour becomes solid.
    void SetColor(TColor value);
    TBrushStyle Style() const { return FData.Style; }
    void SetStyle(TBrushStyle value) { Update(FData.Style, value); }
    const TBrushData& Data() const { return FData; }
    void Assign(const TPersistent* source) override;

private:
    TBrushData FData;
};

enum TPenStyle : std::uint8_t { psSolid, psClear };

struct TPenData {
    TColor Color = clBlack;
    // Rectangle draws any width below 1, zero or negative, as a one-pixel outline.
    int Width = 1;
    TPenStyle Style = psSolid;
    // The defaulted equality lets callers compare whole pen settings in one step.
    bool operator==(const TPenData&) const = default;
};

class TPen : public TGraphicsObject {
public:
    TColor Color() const { return FData.Color; }
    void SetColor(TColor value) { Update(FData.Color, value); }
    int Width() const { return FData.Width; }
    void SetWidth(int value) { Update(FData.Width, value); }
    TPenStyle Style() const { return FData.Style; }
    void SetStyle(TPenStyle value) { Update(FData.Style, value); }
    const TPenData& Data() const { return FData; }
    void Assign(const TPersistent* source) override;

private:
    TPenData FData;
};
