#pragma once
// Text routines of the editor framework. Measuring happens on the shared screen canvas.

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Font.h"

// Windows DrawText of count characters of text (-1: all) into rect with the format flags. The
// text colour clDefault keeps the context's; any other colour, and the background mode, hold for
// this call only. Returns DrawText's result.
int DrawTextOnDC(HDC dc, std::u16string_view text, TRect& rect, int format, int count, TColor color,
                 int bkMode);

// Width in pixels of the text in the font.
int GetTextWidth(const TFont& font, std::u16string_view text);

// The rectangle that DrawText computes for the text in the font with DT_CALCRECT added to the
// format; rect is replaced by it.
void MeasureTextRect(TRect& rect, std::u16string_view text, const TFont& font, int format);

// The font's text-metric height (tmHeight): ascent plus descent.
int GetFontTextHeight(const TFont& font);

// Text-layout flags of the editor framework (not the Windows DrawText flags).
constexpr int qctoCenterX = 0x001;   // each line centred horizontally
constexpr int qctoCenterY = 0x010;   // the block of lines centred vertically
constexpr int qctoWordBreak = 0x100; // lines broken between words to fit the width

// Draws text into rect on the device context in the font, transparently, with the framework's
// layout flags: left and top unless centred, and one line per line break plus, with
// qctoWordBreak, wherever the next word would pass the right edge. Unlike Windows DrawText the
// block of lines is also centred vertically when it has several lines; a block taller than rect
// starts at its top. textColor clDefault draws in the font's own colour. The context's state is
// as before afterwards. An empty text draws nothing.
void DrawWrappedText(HDC dc, std::u16string_view text, const TRect& rect, int flags,
                     const TFont& font, TColor textColor);
