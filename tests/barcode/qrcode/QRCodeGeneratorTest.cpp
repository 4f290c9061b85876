// The QR Code generator: version in use, sizes, bounds, fit rule, module edges and text, and its
// data encoding and matrix members working on the symbology lent for the call.

#include "barcode/qrcode/QRCodeMatrix.h"
#include "barcode/qrcode/QRCodeTables.h"
#include "platform/editors/TextUtils.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawText.h"
#include "tests/barcode/qrcode/QRCodeSymbologyTestSupport.h"
#include "tests/support/BitmapLuminance.h"
#include "tests/support/QRCodeReader.h"
#include "tests/support/QRCodeTestSymbols.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using QRCode::TModuleGrid;

namespace {

// The text is measured as the framework measures it: DrawText's rectangle for the text's width.
int MeasuredTextHeight(const TFont& font, const String& text) {
    // The rectangle starts as wide as the text and zero high, and MeasureTextRect gives it the
    // height the centred text takes at that width.
    TRect rect{0, 0, GetTextWidth(font, text), 0};
    MeasureTextRect(rect, text, font, DT_CENTER);
    return rect.Height();
}

// Starts from the first rectangle, so an empty list throws std::out_of_range. The result is the
// bounding box of all the rectangles.
TRect Enclosing(const std::vector<TRect>& rects) {
    TRect box = rects.at(0);
    for (const TRect& r : rects) {
        box.Left = std::min(box.Left, r.Left);
        box.Top = std::min(box.Top, r.Top);
        box.Right = std::max(box.Right, r.Right);
        box.Bottom = std::max(box.Bottom, r.Bottom);
    }
    return box;
}

} // namespace

// The side is (symbol modules + 6 quiet modules) * module width. Version 4 gives (33 + 6) * 5 =
// 195, version 5 gives (37 + 6) * 5 = 215, version 1 gives 21 + 6 = 27, version 10 gives (57 + 6)
// * 2 = 126 and version 6 gives (41 + 6) * 2 = 94. A rejected text gives 100 by 40. For "ab" the
// version in use is 1: the byte count fits there, and only then are the characters refused.
TEST(QRCodeGenerator, CalculateSizeGivesTheNaturalSizeOrTheFallback) {
    const struct {
        const char* source;
        String text;
        TqxQRCodeCompactionMode mode;
        TqxQRCodeErrorCorrectionLevel level;
        int version; // of the symbology
        int moduleWidth;
        TqxBarCodeErrorType error;
        int width, height, versionInUse;
    } cases[] = {
        {"62 bytes fill version 4-M exactly: 33 + 6 modules of 5", String(62, u'a'), qrmByte, eclM,
         0, 5, bceNone, 195, 195, 4},
        {"63 bytes need version 5", String(63, u'a'), qrmByte, eclM, 0, 5, bceNone, 215, 215, 5},
        {"version fixed at 1, module width 1", u"QR", qrmByte, eclM, 1, 1, bceNone, 27, 27, 1},
        {"a fixed version is used even when a smaller one holds the text", u"QR", qrmByte, eclM, 10,
         2, bceNone, 126, 126, 10},
        {"100 digits: the automatic choice counts bytes, version 6", String(100, u'7'), qrmNumeric,
         eclM, 0, 2, bceNone, 94, 94, 6},
        {"2332 bytes fit no version at M", String(2332, u'a'), qrmByte, eclM, 0, 5,
         bceInvalidTextFormat, 100, 40, 0},
        {"15 bytes do not fit version 1-M", String(15, u'a'), qrmByte, eclM, 1, 5,
         bceInvalidTextFormat, 100, 40, 1},
        {"lower case is outside the alphanumeric set", u"ab", qrmAlphaNumeric, eclM, 0, 5,
         bceInvalidCharacters, 100, 40, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto symbology = NewQRCodeSymbology(c.moduleWidth, c.mode, c.level, c.version);
        TOpenQRCodeGenerator generator;
        // Both outputs start at -1, so the expected values prove that each case sets them, even in
        // the 100 by 40 fallback.
        int width = -1;
        int height = -1;
        EXPECT_EQ(generator.CalculateSize(c.text, symbology.get(), TFont(), width, height),
                  c.error);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(generator.FVersion, c.versionInUse);
        // After CalculateSize the generator holds no symbology, so it cannot reach one that has
        // since been freed.
        EXPECT_EQ(generator.GetSymbology(), nullptr); // lent for the call only
    }
}

TEST(QRCodeGenerator, EveryCallSetsTheVersionInUseAgain) {
    const auto symbology = NewQRCodeSymbology(5);
    TOpenQRCodeGenerator generator;
    int width = 0;
    int height = 0;
    generator.CalculateSize(String(62, u'a'), symbology.get(), TFont(), width, height);
    // At automatic version, 62 bytes give version 4 and 195 pixels. The next text, "a", drops back
    // to version 1, so no earlier choice sticks.
    EXPECT_EQ(width, 195);
    generator.CalculateSize(u"a", symbology.get(), TFont(), width, height);
    EXPECT_EQ(width, 5 * (21 + 6));
    symbology->SetVersion(7);
    generator.CalculateSize(u"a", symbology.get(), TFont(), width, height);
    EXPECT_EQ(width, 5 * (45 + 6));
    TRecordingPainter painter;
    symbology->SetVersion(2);
    EXPECT_EQ(
        generator.Paint(&painter, {0, 0, 1000, 1000}, String(40, u'a'), symbology.get(), TFont()),
        bceInvalidTextFormat);
    // The 40 bytes do not fit version 2, yet FVersion is 2: the version in use is set before the
    // text is rejected.
    EXPECT_EQ(generator.FVersion, 2);
}

TEST(QRCodeGenerator, ShownTextWidensAndLengthensTheSize) {
    const TFont font;
    const String wide = u"Wide text, shown";
    const String narrow = u"1";
    const int symbolSide = 2 * (21 + 6);
    // The two texts fall on either side of the 54-pixel symbol, so the width rule is checked in
    // both directions.
    ASSERT_GT(GetTextWidth(font, wide), symbolSide);
    ASSERT_LT(GetTextWidth(font, narrow), symbolSide);
    const auto symbology = NewQRCodeSymbology(2, qrmByte, eclL, 1);
    symbology->SetShowText(true);
    for (const String& text : {wide, narrow}) {
        int width = 0;
        int height = 0;
        ASSERT_EQ(symbology->CalculateSize(text, font, width, height), bceNone);
        EXPECT_EQ(width, std::max(symbolSide, GetTextWidth(font, text)));
        // symbol, a gap of one module width, the text
        EXPECT_EQ(height, symbolSide + 2 + MeasuredTextHeight(font, text));
    }
}

// Version 1 at module width 4 is 27 * 4 = 108 pixels square, so 107 pixels in either direction is
// too small. Fills appear exactly when painting succeeds. A text error is reported before the
// bounds are checked, and no text is drawn in any of these cases.
TEST(QRCodeGenerator, PaintDrawsNothingForARejectedTextOrTooSmallBounds) {
    const struct {
        const char* source;
        String text;
        TRect bounds;
        TqxBarCodeErrorType error;
    } cases[] = {
        // version 1 at module width 4: 27 modules of 4 pixels
        {"bounds as large as the symbol", u"QR", {0, 0, 108, 108}, bceNone},
        {"one pixel narrower", u"QR", {0, 0, 107, 108}, bceBoundsTooSmall},
        {"one pixel lower", u"QR", {0, 0, 108, 107}, bceBoundsTooSmall},
        {"too long for version 1, in large bounds",
         String(15, u'a'),
         {0, 0, 999, 999},
         bceInvalidTextFormat},
        {"the text's error comes before the bounds'",
         String(15, u'a'),
         {0, 0, 9, 9},
         bceInvalidTextFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto symbology = NewQRCodeSymbology(4, qrmByte, eclM, 1);
        TRecordingPainter painter;
        EXPECT_EQ(symbology->DoPaint(&painter, c.bounds, c.text, TFont()), c.error);
        EXPECT_EQ(painter.Fills.empty(), c.error != bceNone);
        EXPECT_TRUE(painter.Texts.empty());
    }
    const auto automatic = NewQRCodeSymbology(4);
    TRecordingPainter painter;
    EXPECT_EQ(automatic->DoPaint(&painter, {0, 0, 9999, 9999}, String(2332, u'a'), TFont()),
              bceInvalidTextFormat);
    EXPECT_TRUE(painter.Fills.empty());
}

// The stretch setting turns into proportional stretch without calling OnChanged. In 216 by 108
// pixels the scale is min(2, 1) = 1, and centring moves the symbol (216 - 108) / 2 = 54 pixels
// right. The dark modules then start 3 * 4 = 12 pixels in and span 21 * 4 = 84 pixels.
TEST(QRCodeGenerator, StretchBecomesProportionalStretchForGood) {
    // Bounds twice as wide as the 108-pixel symbol and exactly as high: scale 1, centred.
    const auto symbology = NewQRCodeSymbology(4, qrmByte, eclM, 1);
    symbology->SetFitMode(ifmStretch);
    int notified = 0;
    symbology->SetOnChanged([&](TObject*) { ++notified; });
    TRecordingPainter painter;
    ASSERT_EQ(symbology->DoPaint(&painter, {0, 0, 216, 108}, u"QR", TFont()), bceNone);
    EXPECT_EQ(symbology->FitMode(), ifmProportionalStretch);
    EXPECT_EQ(notified, 0);
    for (const TRect& fill : FilledRects(painter)) {
        EXPECT_EQ(fill.Width(), 4);
        EXPECT_EQ(fill.Height(), 4);
    }
    // Finder patterns take the corners: the symbol spans 21 modules after a 3-module quiet zone.
    EXPECT_EQ(Enclosing(FilledRects(painter)), (TRect{54 + 12, 12, 54 + 12 + 84, 12 + 84}));
}

TEST(QRCodeGenerator, TheFirstColumnFollowsThreeQuietModules) {
    // Bar rectangle from pixel 10, module width 4, scale 1: column 0 starts at 10 + 3 * 4.
    const auto symbology = NewQRCodeSymbology(4, qrmByte, eclM, 1);
    TRecordingPainter painter;
    ASSERT_EQ(symbology->DoPaint(&painter, {10, 0, 118, 108}, u"QR", TFont()), bceNone);
    const TRect box = Enclosing(FilledRects(painter));
    EXPECT_EQ(box.Left, 22);
    EXPECT_EQ(box.Top, 12);
}

// The natural side is 27 * 2 = 54, and 81 / 54 gives modules of 3 pixels. So every fill starts on
// a multiple of 3, and the first starts after 3 quiet modules at 9.
TEST(QRCodeGenerator, ModuleEdgesOnWholePixelsAtFactorOneAndAHalf) {
    // Module width 2 scaled by 1.5 (81 / 54): modules of exactly 3 x 3 pixels.
    const auto symbology = NewQRCodeSymbology(2, qrmByte, eclM, 1);
    symbology->SetFitMode(ifmProportionalStretch);
    TRecordingPainter painter;
    ASSERT_EQ(symbology->DoPaint(&painter, {0, 0, 81, 81}, u"QR", TFont()), bceNone);
    for (const TRect& fill : FilledRects(painter)) {
        EXPECT_EQ(fill.Width(), 3);
        EXPECT_EQ(fill.Height(), 3);
        EXPECT_EQ(fill.Left % 3, 0);
        EXPECT_EQ(fill.Top % 3, 0);
    }
    EXPECT_EQ(Enclosing(FilledRects(painter)).Left, 9);
}

TEST(QRCodeGenerator, ModuleEdgesRoundOnTheirOwnAtTwoAndAHalfPixels) {
    // X = Y = 2.5 from a bar rectangle at pixel 0: 7.5 -> 8, 12.5 -> 12, 17.5 -> 18 (ties to
    // even). Row 0 begins with the seven dark modules of the top-left finder pattern.
    const auto symbology = NewQRCodeSymbology(2, qrmByte, eclM, 1);
    TOpenQRCodeGenerator generator;
    TRecordingPainter painter;
    // The generator gets the symbology, the painter and version 1 for the call only. The scale is
    // given straight to DrawBarCode, bypassing the fit rule.
    generator.With(symbology.get(), &painter, 1, [&] {
        generator.DrawBarCode({0, 0, 68, 68}, u"QR", {2.5f, 2.5f});
    });
    std::vector<int> lefts;
    std::vector<int> rights;
    // Row 0's top is the quiet zone 3 * 2.5 = 7.5, rounded to 8. Its module edges fall at 7.5 +
    // 2.5 * k, which round to 8, 10, 12, 15, 18, 20, 22 and 25.
    for (const TRect& fill : FilledRects(painter))
        if (fill.Top == 8) {
            lefts.push_back(fill.Left);
            rights.push_back(fill.Right);
        }
    ASSERT_GE(lefts.size(), 7u);
    EXPECT_EQ(std::vector<int>(lefts.begin(), lefts.begin() + 7),
              (std::vector<int>{8, 10, 12, 15, 18, 20, 22}));
    EXPECT_EQ(std::vector<int>(rights.begin(), rights.begin() + 7),
              (std::vector<int>{10, 12, 15, 18, 20, 22, 25}));

    // Every module ends where the next edge begins: no gap, no overlap, 2 or 3 pixels wide.
    std::set<int> edges;
    // All fill edges are collected. If the next edge after each left edge is that fill's own right
    // edge, no other edge lies inside a module.
    for (const TRect& fill : FilledRects(painter)) {
        edges.insert(fill.Left);
        edges.insert(fill.Right);
    }
    for (const TRect& fill : FilledRects(painter)) {
        EXPECT_EQ(*edges.upper_bound(fill.Left), fill.Right);
        EXPECT_TRUE(fill.Width() == 2 || fill.Width() == 3) << fill.Width();
        EXPECT_TRUE(fill.Height() == 2 || fill.Height() == 3) << fill.Height();
    }
}

TEST(QRCodeGenerator, TextGoesBelowTheBottomQuietZone) {
    const TFont font;
    const auto symbology = NewQRCodeSymbology(3, qrmByte, eclM, 1);
    symbology->SetShowText(true);
    int width = 0;
    int height = 0;
    ASSERT_EQ(symbology->CalculateSize(u"QR", font, width, height), bceNone);
    TRecordingPainter painter;
    // The bounds are offset by 5 and 7 to show that the text rectangle follows them.
    ASSERT_EQ(symbology->DoPaint(&painter, {5, 7, 5 + width, 7 + height}, u"QR", font), bceNone);
    ASSERT_EQ(painter.Texts.size(), 1u);
    // 27 modules of 3 pixels above it; one module width off the bottom.
    EXPECT_EQ(painter.Texts[0].Rect, (TRect{5, 7 + 81, 5 + width, 7 + height - 3}));
    EXPECT_EQ(painter.Texts[0].Text, u"QR");
    EXPECT_EQ(painter.Texts[0].Format, DT_CENTER | DT_BOTTOM | DT_END_ELLIPSIS);
}

TEST(QRCodeGenerator, TextWiderThanTheBoundsIsCutToThem) {
    // Bounds exactly as wide as the symbol and high enough for it and one line: accepted.
    const TFont font;
    const String text = u"Wider than the symbol, shown!";
    const auto symbology = NewQRCodeSymbology(3, qrmByte, eclL, 2);
    symbology->SetShowText(true);
    // Version 2 at module width 3 is (25 + 6) * 3 = 93 pixels. The bounds allow a gap of 3 and one
    // line of text below that.
    const int side = 3 * (25 + 6);
    ASSERT_GT(GetTextWidth(font, text), side + 20);
    const TRect bounds{0, 0, side, side + 3 + MeasuredTextHeight(font, text)};

    TRecordingPainter painter;
    ASSERT_EQ(symbology->DoPaint(&painter, bounds, text, font), bceNone);
    // Centred up to the floor of a half pixel.
    EXPECT_NEAR(Enclosing(FilledRects(painter)).Left, 9, 1);
    ASSERT_EQ(painter.Texts.size(), 1u);
    EXPECT_EQ(painter.Texts[0].Rect.Left, 0);
    EXPECT_EQ(painter.Texts[0].Rect.Right, side);

    // On a real canvas the text ends in an ellipsis within the bounds.
    TBitmap bitmap;
    // The bitmap is 60 pixels wider than the bounds, so ink drawn past the bounds would be seen.
    bitmap.SetSize(side + 60, bounds.Bottom);
    TqcCanvas canvas(&bitmap.Canvas());
    ASSERT_EQ(symbology->Paint(&canvas, bounds, text, font), bceNone);
    const std::vector<std::uint8_t> luminance = BitmapLuminance(bitmap);
    bool inkInText = false;
    // Rows from the symbol's side down belong to the text alone. A luminance below 128 counts as
    // ink: none may lie right of the bounds, and some must exist.
    for (int y = side; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const bool ink = luminance[static_cast<std::size_t>(y * bitmap.Width() + x)] < 128;
            EXPECT_FALSE(ink && x >= side) << x << ", " << y;
            inkInText = inkInText || ink;
        }
    EXPECT_TRUE(inkInText);
}

TEST(QRCodeGenerator, EncodingMembersWorkOnTheSymbologyAndTheVersionInUse) {
    TOpenQRCodeGenerator generator;
    // ISO/IEC 18004 Table 9: version 5-Q has 62 data codewords in 4 blocks, 18 per block.
    const auto q = NewQRCodeSymbology(1, qrmAlphaNumeric, eclQ);
    // These members use the symbology's mode and level and the version passed to With. The
    // argument of GetCharCountBits is a version: 9 and 10 sit on either side of the first step and
    // 27 is in the last range.
    generator.With(q.get(), nullptr, 5, [&] {
        EXPECT_EQ(generator.GetDataCodewordCount(), 62);
        EXPECT_EQ(generator.GetECCodewordsPerBlock(), 18);
        EXPECT_EQ(generator.GetBlockCount(), 4);
        // Table 3, alphanumeric: 9, 11 and 13 bits
        EXPECT_EQ(generator.GetCharCountBits(9), 9);
        EXPECT_EQ(generator.GetCharCountBits(10), 11);
        EXPECT_EQ(generator.GetCharCountBits(27), 13);
    });

    // ISO/IEC 18004 worked example: HELLO WORLD at 1-Q, step by step.
    generator.With(q.get(), nullptr, 1, [&] {
        const String text = u"HELLO WORLD";
        TqxBitArray bits(8 * generator.GetDataCodewordCount(), bit0);
        generator.WriteModeIndicator(bits);
        generator.WriteCharCount(bits, static_cast<int>(text.size()));
        generator.EncodeDataBits(bits, text);
        const auto dataBlocks = generator.SplitIntoBlocks(bits);
        const auto ecBlocks = generator.CalculateErrorCorrection(dataBlocks);
        EXPECT_EQ(Codewords(generator.InterleaveBlocks(dataBlocks, ecBlocks)),
                  (std::vector<int>{32,  91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17,  236,
                                    168, 72, 22, 82,  217, 54,  156, 0,  46, 15, 180, 122, 16}));
    });

    // ISO/IEC 18004 worked example: 01234567 at 1-M, the data bits by hand.
    const auto m = NewQRCodeSymbology(1, qrmNumeric, eclM);
    generator.With(m.get(), nullptr, 1, [&] {
        TqxBitArray bits(8 * generator.GetDataCodewordCount(), bit0);
        generator.WriteModeIndicator(bits);
        generator.WriteCharCount(bits, 8);
        // For numeric text at version 1, the data bits start after 4 mode bits and the count. The
        // digits then end at 4 + 10 + 27 = 41, and with the 4-bit terminator at 45.
        int position = 4 + generator.GetCharCountBits(1);
        generator.EncodeNumeric(bits, u"01234567", position);
        generator.WriteBits(bits, 0, position, 4); // terminator
        // Padding starts at (45 + 7) / 8 = 6, so codewords 0 to 5 keep the data and 0xEC 0x11 fill
        // the rest.
        generator.AddPadCodewords(bits, (position + 7) / 8);
        EXPECT_EQ(Codewords(bits), (std::vector<int>{16, 32, 12, 86, 97, 128, 236, 17, 236, 17, 236,
                                                     17, 236, 17, 236, 17}));
        // EncodeData adds the 10 error-correction codewords to the 16 built above by hand.
        EXPECT_EQ(Codewords(generator.EncodeData(u"01234567")),
                  (std::vector<int>{16, 32,  12, 86,  97, 128, 236, 17,  236, 17,  236, 17, 236,
                                    17, 236, 17, 165, 36, 212, 193, 237, 54,  199, 135, 44, 85}));
    });
}

TEST(QRCodeGenerator, ByteAndAlphanumericDataBitsThroughTheMembers) {
    TOpenQRCodeGenerator generator;
    const auto symbology = NewQRCodeSymbology(1, qrmByte, eclM);
    generator.With(symbology.get(), nullptr, 1, [&] {
        TqxBitArray bits(16, bit0);
        int position = 0;
        generator.EncodeByte(bits, u"\u00E9", position); // UTF-8 C3 A9
        EXPECT_EQ(position, 16);
        EXPECT_EQ(Codewords(bits), (std::vector<int>{0xC3, 0xA9}));
        position = 0;
        // "AC" = 45 * 10 + 12 = 462 in 11 bits, then "-" = 41 in 6 bits (ISO/IEC 18004 7.4.4)
        TqxBitArray pair(17, bit0);
        // "AC" is 462 in 11 bits, 00111001110. The leftover "-" is 41 in 6 bits, 101001, for 17
        // bits.
        generator.EncodeAlphaNumeric(pair, u"AC-", position);
        EXPECT_EQ(position, 17);
        TqxBitArray expected;
        for (const char bit : std::string_view("00111001110"
                                               "101001"))
            expected.push_back(bit == '1' ? bit1 : bit0);
        EXPECT_EQ(pair, expected);
    });
}

TEST(QRCodeGenerator, CalculateVersionFallsBackToTheSymbologysVersion) {
    TOpenQRCodeGenerator generator;
    const auto symbology = NewQRCodeSymbology(1);
    // With version 0, the choice comes from the text. 62 bytes give 4 and 2332 bytes give none,
    // the same as the automatic cases of CalculateSizeGivesTheNaturalSizeOrTheFallback.
    generator.With(symbology.get(), nullptr, 0, [&] {
        EXPECT_EQ(generator.CalculateVersion(String(62, u'a')), 4);
        EXPECT_EQ(generator.CalculateVersion(String(2332, u'a')), 0);
    });
}

TEST(QRCodeGenerator, MatrixMembersBuildASymbolThatReadsBack) {
    // Version 7 at level H: alignment patterns on the timing lines and version information.
    const String text = u"Built step by step";
    const auto symbology = NewQRCodeSymbology(1, qrmByte, eclH);
    TOpenQRCodeGenerator generator;
    generator.With(symbology.get(), nullptr, 7, [&] {
        const int n = generator.GetSymbolSize();
        // Version 7 is 17 + 4 * 7 = 45 modules on a side.
        ASSERT_EQ(n, 45);
        TModuleGrid matrix(n);
        TModuleGrid functionMap(n);
        generator.AddFinderPatterns(matrix, functionMap);
        generator.AddAlignmentPatterns(matrix, functionMap);
        generator.AddTimingPatterns(matrix, functionMap);
        // Reserving the version areas in the function map gives the modules a mask must skip.
        // Reserving the format areas as well gives the modules data placement must skip, so this
        // order is required.
        const TModuleGrid maskMap = generator.ReserveVersionAreas(functionMap);
        const TModuleGrid placementMap = generator.ReserveFormatAreas(maskMap);
        generator.PlaceDataBits(generator.EncodeData(text), placementMap, matrix);
        generator.AddVersionInformation(matrix);

        TModuleGrid chosen = matrix;
        // The mask is chosen on the unmasked matrix, and the chosen one is applied to a copy, so
        // the hand-built symbol below starts from the same modules.
        generator.ApplyMask(chosen, maskMap, generator.ChooseMask(matrix, maskMap));
        // Mask 5 by hand, module by module, with its format information (level H = 3).
        TModuleGrid byHand = matrix;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                if (!maskMap.Get(x, y) && generator.CheckMaskCondition(5, x, y))
                    byHand.Set(x, y, !byHand.Get(x, y));
        // The index is level H's value 3 times eight masks, plus mask 5.
        generator.AddFormatInformation(byHand, QRCode::kFormatInformation[3 * 8 + 5]);

        // The chosen-mask copy, the mask-5 symbol built by hand and the matrix BuildMatrix makes
        // must all read back as the text at level H.
        for (const Tqx2DBitArray& symbol :
             {chosen.ToBitArray(), byHand.ToBitArray(), generator.BuildMatrix(text, -1, true)}) {
            const auto decoded = ReadQRCode(symbol);
            ASSERT_TRUE(decoded.has_value());
            EXPECT_EQ(decoded->Bytes, Utf8Encode(text));
            EXPECT_EQ(decoded->Level, "H");
        }
    });
}
