#include "platform/graphics/GraphicsPublished.h"

#include "platform/graphics/Font.h"

#include <array>

namespace {

constexpr TIdentMapEntry kColorIdents[] = {
    {clBlack, u"clBlack"},
    {clWhite, u"clWhite"},
    {clRed, u"clRed"},
    {clGreen, u"clGreen"},
    {clNone, u"clNone"},
    {clDefault, u"clDefault"},
    {clWindow, u"clWindow"},
    {clWindowText, u"clWindowText"},
    {clHighlight, u"clHighlight"},
    {clBtnFace, u"clBtnFace"},
};

constexpr TIdentMapEntry kCharsetIdents[] = {{DEFAULT_CHARSET, u"DEFAULT_CHARSET"}};

constexpr std::u16string_view kFontStyleNames[] = {u"fsBold", u"fsItalic", u"fsUnderline",
                                                   u"fsStrikeOut"};

std::int64_t StyleMask(const TFont& font) {
    std::int64_t mask = 0;
    for (const TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        if (font.Style().Contains(style))
            mask |= std::int64_t{1} << style;
    return mask;
}

// TFontStyles is built from a list of styles only: gather the list, then build.
void SetStyleMask(TFont& font, std::int64_t mask) {
    std::array<TFontStyle, 4> styles{};
    std::size_t count = 0;
    for (const TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        if ((mask >> style) & 1)
            styles[count++] = style;
    switch (count) {
    case 0:
        return font.SetStyle({});
    case 1:
        return font.SetStyle({styles[0]});
    case 2:
        return font.SetStyle({styles[0], styles[1]});
    case 3:
        return font.SetStyle({styles[0], styles[1], styles[2]});
    default:
        return font.SetStyle({styles[0], styles[1], styles[2], styles[3]});
    }
}

const bool kFontPublished = TPublished<TFont>()
                                .Integer(u"Charset", &TFont::Charset, &TFont::SetCharset)
                                .Idents(kCharsetIdents)
                                .Integer(u"Color", &TFont::Color, &TFont::SetColor)
                                .Idents(kColorIdents)
                                .Integer(u"Height", &TFont::Height, &TFont::SetHeight)
                                .Text(u"Name", &TFont::Name, &TFont::SetName)
                                .SetOf(u"Style", &StyleMask, &SetStyleMask, kFontStyleNames)
                                .Register();

} // namespace

TIdentMap ColorIdents() {
    return kColorIdents;
}
