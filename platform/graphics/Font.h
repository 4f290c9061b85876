#pragma once
// Fonts. Sizes follow Windows: Height in pixels is negative for a character height (the em size)
// and positive for a cell height (ascent plus descent); Size is in points at 96 pixels per inch.

#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsObject.h"

#include <cstdint>
#include <initializer_list>

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of font styles.
class TFontStyles {
public:
    TFontStyles() = default;
    TFontStyles(std::initializer_list<TFontStyle> styles) {
        for (const TFontStyle style : styles)
            FBits |= Bit(style);
    }
    bool Contains(TFontStyle style) const { return (FBits & Bit(style)) != 0; }
    bool operator==(const TFontStyles&) const = default;

private:
    static std::uint8_t Bit(TFontStyle style) { return static_cast<std::uint8_t>(1u << style); }
    std::uint8_t FBits = 0;
};

using TFontCharset = std::uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1;

// Pixels per inch of the screen and of every font: the platform does not scale with the display.
constexpr int ScreenPixelsPerInch = 96;

// The largest character height (em size) in pixels at which fonts render; a larger height, of
// either sign, renders at this one. Qt's glyph metrics go wrong (negative) from about 17,700
// pixels on, and Qt rasterises each glyph it draws whole, which from a few thousand pixels on
// takes long.
constexpr int MaxFontPixels = 4096;

// The logical font that a device context selects: everything of a font but its colour.
struct TFontData {
    String Name = u"Tahoma";
    int Height = -11; // 8 points
    TFontStyles Style;
    int Orientation = 0; // angle of the text line in tenths of degrees, counter-clockwise
    TFontCharset Charset = DEFAULT_CHARSET;
    bool operator==(const TFontData&) const = default;
};

class TFont : public TGraphicsObject {
public:
    const String& Name() const { return FData.Name; }
    void SetName(const String& value) { Update(FData.Name, value); }
    int Height() const { return FData.Height; }
    void SetHeight(int value) { Update(FData.Height, value); }
    // -Height in points, rounded; negative for a cell height.
    int Size() const;
    // Sets Height to the character height of value points.
    void SetSize(int value);
    int Orientation() const { return FData.Orientation; }
    void SetOrientation(int value) { Update(FData.Orientation, value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { Update(FColor, value); }
    TFontStyles Style() const { return FData.Style; }
    void SetStyle(TFontStyles value) { Update(FData.Style, value); }
    TFontCharset Charset() const { return FData.Charset; }
    void SetCharset(TFontCharset value) { Update(FData.Charset, value); }

    const TFontData& Data() const { return FData; }

    // Copies every setting of another font and reports one change; any other source goes the
    // persistent-object way.
    void Assign(const TPersistent* source) override;

private:
    TFontData FData;
    TColor FColor = clWindowText;
};
