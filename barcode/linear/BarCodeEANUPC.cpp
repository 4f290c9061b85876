#include "barcode/linear/BarCodeEANUPC.h"

#include "barcode/core/BarCodeExtent.h"
#include "barcode/core/BarCodeSymbology.h"
#include "platform/graphics/DrawText.h"
#include "platform/rtl/Math.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace {

using TPattern = std::u16string_view;

// The code sets of ISO/IEC 15420, indexed by digit value: L (odd parity, number set A),
// G (even parity, number set B) and R (number set C). Each digit takes 7 modules.
constexpr int DigitModules = 7;
constexpr std::array<TPattern, 10> CodeSetL{
    u"0001101", u"0011001", u"0010011", u"0111101", u"0100011", // 0-4
    u"0110001", u"0101111", u"0111011", u"0110111", u"0001011", // 5-9
};
constexpr std::array<TPattern, 10> CodeSetG{
    u"0100111", u"0110011", u"0011011", u"0100001", u"0011101", // 0-4
    u"0111001", u"0000101", u"0010001", u"0001001", u"0010111", // 5-9
};
constexpr std::array<TPattern, 10> CodeSetR{
    u"1110010", u"1100110", u"1101100", u"1000010", u"1011100", // 0-4
    u"1001110", u"1010000", u"1000100", u"1001000", u"1110100", // 5-9
};

// Parity tables give a code set per data digit: '1' is L, '2' is G.
// EAN-13: the code sets of digits 2 to 7, by the value of the first digit, which the symbol
// carries only through them.
constexpr std::array<TPattern, 10> EAN13Parity{
    u"111111", u"112122", u"112212", u"112221", u"121122", // 0-4
    u"122112", u"122211", u"121212", u"121221", u"122121", // 5-9
};
// UPC-E: the code sets of the six data digits, by number system x 10 + check digit; the symbol
// carries both only through them. Number system 1 is the complement of number system 0.
constexpr std::array<TPattern, 20> UPCEParity{
    u"222111", u"221211", u"221121", u"221112", u"212211", // system 0, check 0-4
    u"211221", u"211122", u"212121", u"212112", u"211212", // system 0, check 5-9
    u"111222", u"112122", u"112212", u"112221", u"121122", // system 1, check 0-4
    u"122112", u"122211", u"121212", u"121221", u"122121", // system 1, check 5-9
};

template <std::size_t N>
consteval bool AllPatternsOf(const std::array<TPattern, N>& table, std::size_t length,
                             std::u16string_view alphabet) {
    return std::ranges::all_of(table, [&](TPattern pattern) {
        return pattern.size() == length &&
               pattern.find_first_not_of(alphabet) == std::u16string_view::npos;
    });
}
static_assert(AllPatternsOf(CodeSetL, DigitModules, u"01"));
static_assert(AllPatternsOf(CodeSetG, DigitModules, u"01"));
static_assert(AllPatternsOf(CodeSetR, DigitModules, u"01"));
static_assert(AllPatternsOf(EAN13Parity, 6, u"12"));
static_assert(AllPatternsOf(UPCEParity, 6, u"12"));

consteval bool UPCESystemOneIsComplement() {
    for (std::size_t check = 0; check < 10; ++check)
        for (std::size_t digit = 0; digit < 6; ++digit)
            if (UPCEParity[check][digit] + UPCEParity[10 + check][digit] != u'1' + u'2')
                return false;
    return true;
}
static_assert(UPCESystemOneIsComplement());

constexpr TPattern GuardPattern = u"101";
constexpr TPattern CenterGuardPattern = u"01010";
constexpr TPattern UPCEStopPattern = u"010101";

struct TModuleRange {
    int First;
    int Last;
};

// A group of display digits D[First..Last] (1-based), centred in Width modules. The first group
// starts Offset modules after the left quiet zone, each further group Offset modules after the
// previous one.
struct TDigitGroup {
    int First;
    int Last;
    int Offset;
    int Width;
};

int DigitValue(char16_t digit) {
    return digit - u'0';
}

// The modulo-10 check digit of ISO/IEC 15420: weight 3 on the digit next to the check digit,
// alternating with 1 leftwards.
char16_t Modulo10CheckDigit(std::u16string_view digits) {
    int sum = 0;
    int weight = 3;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        sum += DigitValue(*digit) * weight;
        weight = 4 - weight;
    }
    return static_cast<char16_t>(u'0' + (10 - sum % 10) % 10);
}

// The UPC-A number (11 digits, without check digit) that a zero-suppressed UPC-E number stands
// for: number system N and data digits d1..d6, the last of which says where the zeros were.
String ExpandUPCE(std::u16string_view digits) {
    const std::u16string_view d = digits.substr(1, 6);
    // Appended in place: GCC 12 at -O3 reports a chain of string operator+ as an overlapping
    // copy (-Wrestrict) that cannot happen.
    String upcA(digits.substr(0, 1));
    upcA.reserve(11);
    switch (d[5]) {
    case u'0':
    case u'1':
    case u'2':
        upcA.append(d.substr(0, 2)).append(d.substr(5, 1)).append(u"0000").append(d.substr(2, 3));
        break;
    case u'3':
        upcA.append(d.substr(0, 3)).append(u"00000").append(d.substr(3, 2));
        break;
    case u'4':
        upcA.append(d.substr(0, 4)).append(u"00000").append(d.substr(4, 1));
        break;
    default:
        upcA.append(d.substr(0, 5)).append(u"0000").append(d.substr(5, 1));
        break;
    }
    return upcA;
}

} // namespace

// Everything in which EAN-13, EAN-8, UPC-A and UPC-E differ.
struct TqxEANUPCLayout {
    int DigitCount;                  // digits that NormalizeText keeps, check digit excluded
    bool NormalizeAppendsCheckDigit; // all but UPC-E, whose check digit is only encoded
    bool ZeroSuppressed;             // UPC-E: number system first; check digit of the expansion
    // Per encoded character: '-' writes nothing, 'L' or 'R' that code set, 'P' the EAN-13 parity
    // of the first digit, 'E' the UPC-E parity of number system and check digit.
    std::u16string_view Encoding;
    int CenterGuardBefore; // index of the encoded character it precedes; 0: no centre guard
    TPattern StopPattern;
    std::span<const TModuleRange> LongBars;
    int BarHeight; // module widths
    int LeftQuietZone;
    int RightQuietZone;
    std::u16string_view TextSample; // a group that the text height's font must fit ...
    int TextSampleWidth;            // ... in this many module widths
    bool DigitLeftOfBars;           // D[1] in the left quiet zone
    std::span<const TDigitGroup> Groups;
    int RightDigitOffset; // the last digit right of the bars, this many modules after the last
                          // group; 0: none
};

namespace {

constexpr std::array<TModuleRange, 6> EAN13LongBars{
    {{0, 0}, {2, 2}, {46, 46}, {48, 48}, {92, 92}, {94, 94}}};
constexpr std::array<TModuleRange, 6> EAN8LongBars{
    {{0, 0}, {2, 2}, {32, 32}, {34, 34}, {64, 64}, {66, 66}}};
// UPC-A also lengthens its first and last digit, next to the outer guards.
constexpr std::array<TModuleRange, 6> UPCALongBars{
    {{0, 0}, {2, 9}, {46, 46}, {48, 48}, {85, 92}, {94, 94}}};
constexpr std::array<TModuleRange, 5> UPCELongBars{{{0, 0}, {2, 2}, {46, 46}, {48, 48}, {50, 50}}};

constexpr std::array<TDigitGroup, 2> EAN13Groups{{
    {.First = 2, .Last = 7, .Offset = 3, .Width = 43},
    {.First = 8, .Last = 13, .Offset = 3, .Width = 43},
}};
constexpr std::array<TDigitGroup, 2> EAN8Groups{{
    {.First = 1, .Last = 4, .Offset = 3, .Width = 29},
    {.First = 5, .Last = 8, .Offset = 3, .Width = 29},
}};
// The first group starts after the start guard and the modules of the first digit.
constexpr std::array<TDigitGroup, 2> UPCAGroups{{
    {.First = 2, .Last = 6, .Offset = 10, .Width = 36},
    {.First = 7, .Last = 11, .Offset = 3, .Width = 36},
}};
constexpr std::array<TDigitGroup, 1> UPCEGroups{{
    {.First = 2, .Last = 7, .Offset = 3, .Width = 43},
}};

constexpr TqxEANUPCLayout EAN13Layout{
    .DigitCount = 12,
    .NormalizeAppendsCheckDigit = true,
    .ZeroSuppressed = false,
    .Encoding = u"-PPPPPPRRRRRR",
    .CenterGuardBefore = 8,
    .StopPattern = GuardPattern,
    .LongBars = EAN13LongBars,
    .BarHeight = 70,
    .LeftQuietZone = 11,
    .RightQuietZone = 7,
    .TextSample = u"00000",
    .TextSampleWidth = 43,
    .DigitLeftOfBars = true,
    .Groups = EAN13Groups,
    .RightDigitOffset = 0,
};
constexpr TqxEANUPCLayout EAN8Layout{
    .DigitCount = 7,
    .NormalizeAppendsCheckDigit = true,
    .ZeroSuppressed = false,
    .Encoding = u"LLLLRRRR",
    .CenterGuardBefore = 5,
    .StopPattern = GuardPattern,
    .LongBars = EAN8LongBars,
    .BarHeight = 55,
    .LeftQuietZone = 7,
    .RightQuietZone = 7,
    .TextSample = u"0000",
    .TextSampleWidth = 29,
    .DigitLeftOfBars = false,
    .Groups = EAN8Groups,
    .RightDigitOffset = 0,
};
constexpr TqxEANUPCLayout UPCALayout{
    .DigitCount = 11,
    .NormalizeAppendsCheckDigit = true,
    .ZeroSuppressed = false,
    .Encoding = u"LLLLLLRRRRRR",
    .CenterGuardBefore = 7,
    .StopPattern = GuardPattern,
    .LongBars = UPCALongBars,
    .BarHeight = 70,
    .LeftQuietZone = 9,
    .RightQuietZone = 9,
    .TextSample = u"0000",
    .TextSampleWidth = 36,
    .DigitLeftOfBars = true,
    .Groups = UPCAGroups,
    .RightDigitOffset = 11,
};
constexpr TqxEANUPCLayout UPCELayout{
    .DigitCount = 7,
    .NormalizeAppendsCheckDigit = false,
    .ZeroSuppressed = true,
    .Encoding = u"-EEEEEE-",
    .CenterGuardBefore = 0,
    .StopPattern = UPCEStopPattern,
    .LongBars = UPCELongBars,
    .BarHeight = 70,
    .LeftQuietZone = 9,
    .RightQuietZone = 7,
    .TextSample = u"0000",
    .TextSampleWidth = 43,
    .DigitLeftOfBars = true,
    .Groups = UPCEGroups,
    .RightDigitOffset = 6,
};

// The font size in points per pixel of module width.
constexpr long double PointsPerModulePixel = 8.3L;
constexpr int PointsPerInch = 72;

// The digits' font size in whole points for a (scaled) module width, held to the sizes whose
// pixel height an int holds; larger module widths would ask for more.
std::int32_t DigitPoints(long double moduleWidth) {
    constexpr long double Largest =
        std::numeric_limits<std::int32_t>::max() / ScreenPixelsPerInch * PointsPerInch;
    const long double points = moduleWidth * PointsPerModulePixel;
    return static_cast<std::int32_t>(
        Trunc(static_cast<double>(std::clamp(points, -Largest, Largest))));
}

int NotEncodedCount(const TqxEANUPCLayout& layout) {
    return static_cast<int>(std::ranges::count(layout.Encoding, u'-'));
}

} // namespace

String TqxBarCodeEANUPCGenerator::CalculateCheckDigit(const String& text) {
    const std::u16string_view digits = std::u16string_view(text).substr(0, FLayout.DigitCount);
    return String(1, Modulo10CheckDigit(FLayout.ZeroSuppressed ? ExpandUPCE(digits) : digits));
}

String TqxBarCodeEANUPCGenerator::GetCenterGuardPattern() {
    return String(CenterGuardPattern);
}

void TqxBarCodeEANUPCGenerator::NormalizeText(String& text) {
    const auto length = static_cast<std::size_t>(FLayout.DigitCount);
    if (text.size() < length)
        text.insert(0, length - text.size(), u'0');
    text.resize(length);
    if (FLayout.NormalizeAppendsCheckDigit)
        text += CalculateCheckDigit(text);
}

TqxBarCodeErrorType TqxBarCodeEANUPCGenerator::CheckText(const String& text) {
    if (!std::ranges::all_of(text, IsAsciiDigit))
        return bceInvalidCharacters;
    // Judged before filling: a text that filling would start with '0' still fails.
    if (FLayout.ZeroSuppressed && !text.empty() && text[0] != u'0' && text[0] != u'1')
        return bceInvalidCharacters;
    return bceNone;
}

String TqxBarCodeEANUPCGenerator::GetDisplayText(const String& text) {
    return GetEncodedText(text);
}

int TqxBarCodeEANUPCGenerator::GetBarHeight() {
    return MultiplyExtent(FLayout.BarHeight, GetSymbology()->ModuleWidth());
}

int TqxBarCodeEANUPCGenerator::CalculateFontHeight(const TRect& bounds, const TFont& font,
                                                   const String& text) {
    const float scaleX =
        GetScaleX({bounds.Width(), bounds.Height()}, CalculateBarCodeSize(text, font));
    const std::int32_t points = DigitPoints(scaleX * GetSymbology()->ModuleWidth());
    return MulDiv(-points, ScreenPixelsPerInch, PointsPerInch);
}

int TqxBarCodeEANUPCGenerator::GetTextHeight(const String& text, const TFont& font) {
    const int moduleWidth = GetSymbology()->ModuleWidth();
    TFont digitsFont;
    digitsFont.Assign(&font);
    const std::int32_t points = DigitPoints(moduleWidth);
    digitsFont.SetHeight(-MulDiv(points, ScreenPixelsPerInch, PointsPerInch));
    AdjustFontSize(String(FLayout.TextSample), MultiplyExtent(FLayout.TextSampleWidth, moduleWidth),
                   digitsFont);
    return TqxBarCodeEANTypeGenerator::GetTextHeight(text, digitsFont);
}

TRect TqxBarCodeEANUPCGenerator::CalculateTextRect(const TRect&, const TRect& symbolRect) {
    return symbolRect;
}

void TqxBarCodeEANUPCGenerator::DrawText(const String& text, const TRect& rect,
                                         const TqxBarCodeModuleSize& moduleSize,
                                         const TFont& font) {
    const String digits = GetDisplayText(text);
    const double x = moduleSize.X;
    // One band for every piece: below the normal bars, down to the bottom quiet zone.
    const auto top = static_cast<int>(Trunc(rect.Top + static_cast<double>(moduleSize.Y)));
    const auto bottom = static_cast<int>(Round(rect.Bottom - GetBottomQuietZone() * x));
    const auto draw = [&](int first, int last, int left, int right, int format) {
        FPainter->DrawText({left, top, right, bottom},
                           digits.substr(static_cast<std::size_t>(first - 1),
                                         static_cast<std::size_t>(last - first + 1)),
                           format, font);
    };
    const auto rounded = [](double value) { return static_cast<int>(Round(value)); };

    const int leftQuietZone = GetLeftQuietZone();
    // The first digit ends one module before the start guard.
    if (FLayout.DigitLeftOfBars)
        draw(1, 1, rect.Left, rounded((leftQuietZone - 1) * x + rect.Left), DT_SINGLELINE);
    int right = 0;
    for (std::size_t i = 0; i < FLayout.Groups.size(); ++i) {
        const TDigitGroup& group = FLayout.Groups[i];
        // Each boundary is rounded from the previous, already rounded, one.
        const int left = i == 0 ? rounded(leftQuietZone * x + rect.Left + group.Offset * x)
                                : rounded(group.Offset * x + right);
        right = rounded(group.Width * x + left);
        draw(group.First, group.Last, left, right, DT_SINGLELINE | DT_CENTER);
    }
    if (FLayout.RightDigitOffset > 0) {
        const int last = static_cast<int>(digits.size());
        draw(last, last, rounded(right + FLayout.RightDigitOffset * x), rect.Right,
             DT_SINGLELINE | DT_RIGHT);
    }
}

int TqxBarCodeEANUPCGenerator::GetLeftQuietZone() {
    return FLayout.LeftQuietZone;
}

int TqxBarCodeEANUPCGenerator::GetRightQuietZone() {
    return FLayout.RightQuietZone;
}

int TqxBarCodeEANUPCGenerator::GetModuleCount(const String& text) {
    const int centerGuard =
        FLayout.CenterGuardBefore > 0 ? static_cast<int>(GetCenterGuardPattern().size()) : 0;
    return TqxBarCodeEANTypeGenerator::GetModuleCount(text) + centerGuard -
           NotEncodedCount(FLayout) * DigitModules;
}

String TqxBarCodeEANUPCGenerator::GetEncodedText(const String& text) {
    if (text.size() == static_cast<std::size_t>(FLayout.DigitCount))
        return text + CalculateCheckDigit(text);
    return text;
}

int TqxBarCodeEANUPCGenerator::GetCharModuleCount() {
    return DigitModules;
}

String TqxBarCodeEANUPCGenerator::GetStartPattern() {
    return String(GuardPattern);
}

String TqxBarCodeEANUPCGenerator::GetStopPattern() {
    return String(FLayout.StopPattern);
}

void TqxBarCodeEANUPCGenerator::EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                                           int& position) {
    if (index == FLayout.CenterGuardBefore)
        WritePattern(GetCenterGuardPattern(), bits, position);
    const auto at = [&](int number) {
        return encodedText.at(static_cast<std::size_t>(number - 1));
    };
    const auto dataDigit = static_cast<std::size_t>(index - 2);
    char16_t codeSet = FLayout.Encoding.at(static_cast<std::size_t>(index - 1));
    if (codeSet == u'P')
        codeSet = EAN13Parity.at(DigitValue(at(1)))[dataDigit] == u'1' ? u'L' : u'G';
    else if (codeSet == u'E')
        codeSet = UPCEParity.at(DigitValue(at(1)) * 10 + DigitValue(at(8)))[dataDigit] == u'1'
                      ? u'L'
                      : u'G';
    const auto digit = static_cast<std::size_t>(DigitValue(at(index)));
    switch (codeSet) {
    case u'L':
        WritePattern(CodeSetL.at(digit), bits, position);
        break;
    case u'G':
        WritePattern(CodeSetG.at(digit), bits, position);
        break;
    case u'R':
        WritePattern(CodeSetR.at(digit), bits, position);
        break;
    default: // carried by the code sets of other digits
        break;
    }
}

float TqxBarCodeEANUPCGenerator::GetLongBarHeight(float moduleWidth, float barHeight) {
    return barHeight + 5 * moduleWidth;
}

TqxBitArray TqxBarCodeEANUPCGenerator::GetLongBarMask(const String& text) {
    TqxBitArray mask(static_cast<std::size_t>(GetModuleCount(text)), bit0);
    for (const TModuleRange& range : FLayout.LongBars)
        std::fill(mask.begin() + range.First, mask.begin() + range.Last + 1, bit1);
    return mask;
}

TqxBarCodeEAN13Generator::TqxBarCodeEAN13Generator()
    : TqxBarCodeEANUPCGenerator(EAN13Layout) {}

TqxBarCodeEAN8Generator::TqxBarCodeEAN8Generator()
    : TqxBarCodeEANUPCGenerator(EAN8Layout) {}

TqxBarCodeUPCAGenerator::TqxBarCodeUPCAGenerator()
    : TqxBarCodeEANUPCGenerator(UPCALayout) {}

TqxBarCodeUPCEGenerator::TqxBarCodeUPCEGenerator()
    : TqxBarCodeEANUPCGenerator(UPCELayout) {}

TqxCustomBarCodeGeneratorClass TqxBarCodeEAN13Symbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCodeEAN13Generator, TqxCustomBarCodeGenerator>();
}

TqxCustomBarCodeGeneratorClass TqxBarCodeEAN8Symbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCodeEAN8Generator, TqxCustomBarCodeGenerator>();
}

TqxCustomBarCodeGeneratorClass TqxBarCodeUPCASymbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCodeUPCAGenerator, TqxCustomBarCodeGenerator>();
}

TqxCustomBarCodeGeneratorClass TqxBarCodeUPCESymbology::GetGeneratorClass() const {
    return MetaClassOf<TqxBarCodeUPCEGenerator, TqxCustomBarCodeGenerator>();
}
