#pragma once
// Windows DrawText, emulated on the platform's device contexts. The flags have the values and the
// meaning that Windows gives them:
//   DT_CENTER, DT_RIGHT      each line centred or right-aligned in the rectangle (default left);
//   DT_VCENTER, DT_BOTTOM    the line centred vertically or at the bottom; only with DT_SINGLELINE;
//   DT_WORDBREAK             lines break between words where the next word would pass the right
//                            edge; a word longer than the width stays whole and overflows;
//   DT_SINGLELINE            one line: line breaks in the text do not break it;
//   DT_END_ELLIPSIS          a line wider than the rectangle is cut and ends in "...";
//   DT_CALCRECT              nothing is drawn: the rectangle keeps left and top and gets the right
//                            and bottom of the text (widened to an overflowing word);
//   DT_NOPREFIX              '&' is an ordinary character; without it "&x" draws an underlined x
//                            and "&&" a single '&'.
// Without DT_SINGLELINE, "\r\n", "\r" and "\n" each start a new line. Output is clipped to the
// rectangle.

#include "platform/graphics/DeviceContext.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

constexpr int DT_TOP = 0x0;
constexpr int DT_LEFT = 0x0;
constexpr int DT_CENTER = 0x1;
constexpr int DT_RIGHT = 0x2;
constexpr int DT_VCENTER = 0x4;
constexpr int DT_BOTTOM = 0x8;
constexpr int DT_WORDBREAK = 0x10;
constexpr int DT_SINGLELINE = 0x20;
constexpr int DT_CALCRECT = 0x400;
constexpr int DT_NOPREFIX = 0x800;
constexpr int DT_END_ELLIPSIS = 0x8000;

// Draws count characters of text (-1: all of it) into rect in the selected font, text colour and
// background mode. Returns the height of the text; with DT_VCENTER or DT_BOTTOM, the distance from
// rect.Top to the bottom of the drawn text. With DT_CALCRECT rect receives the text's extent.
int DrawText(HDC dc, std::u16string_view text, int count, TRect& rect, int format);

// How DrawText lays a text out, apart from drawing it.
struct TTextMeasure {
    std::function<int(std::u16string_view)> Width; // advance width of a run of text
    int LineHeight = 0;
};

struct TDrawTextLine {
    String Text;                        // the characters drawn, prefixes and line breaks removed
    std::vector<std::size_t> Underline; // positions in Text of the characters marked with '&'
    int X = 0;                          // left edge
    int Y = 0;                          // top of the line
    int Width = 0;
};

struct TDrawTextLayout {
    std::vector<TDrawTextLine> Lines;
    TRect Extent;   // what DT_CALCRECT gives back: left and top kept, right and bottom of the text
    int Height = 0; // DrawText's result
};

TDrawTextLayout LayoutDrawText(std::u16string_view text, const TRect& rect, int format,
                               const TTextMeasure& measure);
