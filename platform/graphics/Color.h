#pragma once
// Colours as the platform holds them: a 32-bit value 0x00BBGGRR with red in the low byte, or a
// system colour (top byte 0xFF, the Windows colour index in the low byte) that the application's
// palette resolves, or one of the two markers clNone and clDefault.

#include <cstdint>

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;

// No colour: a fill in clNone draws nothing.
constexpr TColor clNone = 0x1FFFFFFF;
// The colour that the drawing context already has.
constexpr TColor clDefault = 0x20000000;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clBtnFace = clSystemColor | 15;

// The RGB value of a colour. System colours resolve through the application's palette (window:
// base, window text, highlight, button face: button); an index without a palette role gives
// black. Every other value comes back unchanged.
TColor ColorToRGB(TColor color);
