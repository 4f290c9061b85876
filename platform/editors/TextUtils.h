#pragma once
// Text routines of the editor framework. Measuring happens on the shared screen canvas.

#include "graphics/DeviceContext.h"
#include "graphics/Font.h"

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
