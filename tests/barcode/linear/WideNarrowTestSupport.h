#pragma once
// What the tests of Interleaved 2 of 5, Code 39 and Code 11 share: table checks of the texts a
// generator derives, of the characters it accepts, of the symbol's width and quiet zones and of
// the symbology's start values; and a symbol painted through its symbology into a white bitmap as
// a grey image, read back with zxing-cpp or looked at pixel by pixel along one row.

#include "barcode/linear/BarCodeITFTypeSymbology.h"
#include "tests/support/LinearTestSupport.h"

#include <ZXing/DecodeHints.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

struct TTextCase {
    String Text;
    bool Checksum;
    String Encoded; // between start and stop pattern
    String Shown;   // under the bars
    int Elements;   // of the row, start and stop patterns included
    const char* Source;
};

template <class Symbology, class Generator> void ExpectTexts(std::span<const TTextCase> cases) {
    for (const TTextCase& c : cases) {
        const auto symbology = NewSymbology<Symbology>(1);
        symbology->SetChecksum(c.Checksum);
        TOpenGenerator<Generator> generator;
        generator.With(symbology.get(), [&] {
            EXPECT_EQ(generator.GetEncodedText(c.Text), c.Encoded) << c.Source;
            EXPECT_EQ(generator.GetDisplayText(c.Text), c.Shown) << c.Source;
            EXPECT_EQ(generator.GetModuleCount(c.Text), c.Elements) << c.Source;
            EXPECT_EQ(static_cast<int>(generator.CalculateBits(c.Text).size()), c.Elements)
                << c.Source;
            return 0;
        });
    }
}

struct TCheckCase {
    String Text;
    TqxBarCodeErrorType Expected;
    const char* Source;
};

// The text's verdict; a rejected text also leaves the outputs of CalculateSize untouched.
template <class Symbology, class Generator> void ExpectChecks(std::span<const TCheckCase> cases) {
    for (const TCheckCase& c : cases) {
        const auto symbology = NewSymbology<Symbology>(1);
        TOpenGenerator<Generator> generator;
        EXPECT_EQ(generator.With(symbology.get(), [&] { return generator.CheckText(c.Text); }),
                  c.Expected)
            << c.Source;
        if (c.Expected != bceNone) {
            int width = -1;
            EXPECT_EQ(symbology->CalculateSize(c.Text, TFont(), width, width), c.Expected);
            EXPECT_EQ(width, -1) << c.Source;
        }
    }
}

// A symbol at its natural size, text hidden, at module widths 1 and 2: its width in modules
// (quiet zones included; the width rule adds one pixel to a whole width), the modules before the
// first bar, and the modules after the last bar (the right quiet zone and any space that ends
// the row).
struct TExtentCase {
    String Text;
    int Modules;
    int BeforeFirstBar;
    int AfterLastBar;
    const char* Source;
};

template <class Symbology> void ExpectExtent(const TExtentCase& c) {
    const TFont font;
    for (const int moduleWidth : {1, 2}) {
        const auto symbology = NewSymbology<Symbology>(moduleWidth);
        symbology->SetShowText(false);
        const TRect bounds = NaturalBounds(*symbology, c.Text, font);
        EXPECT_EQ(bounds.Width(), c.Modules * moduleWidth + 1) << c.Source;
        TRecordingPainter painter;
        ASSERT_EQ(symbology->DoPaint(&painter, bounds, c.Text, font), bceNone);
        ASSERT_FALSE(painter.Fills.empty());
        EXPECT_EQ(painter.Fills.front().Rect.Left, c.BeforeFirstBar * moduleWidth) << c.Source;
        EXPECT_EQ(bounds.Right - painter.Fills.back().Rect.Right, c.AfterLastBar * moduleWidth + 1)
            << c.Source;
    }
}

// The symbology made through its class reference: its class, its generator's class and the
// wide/narrow settings it starts with.
template <class Symbology>
void ExpectCreated(std::u16string_view name, std::u16string_view generator, float ratio) {
    const auto symbology = NewSymbology<Symbology>(1);
    EXPECT_EQ(symbology->ClassName(), name);
    ASSERT_NE(symbology->Generator(), nullptr);
    EXPECT_EQ(symbology->Generator()->ClassName(), generator);
    EXPECT_TRUE(symbology->Checksum());
    EXPECT_EQ(symbology->WideNarrowRatio(), ratio);
    EXPECT_FALSE(symbology->OnChanged());
}

struct TGreyImage {
    TqxBarCodeErrorType Painted = bceNone;
    TRect Symbol; // where the symbol was painted: its natural size, inside a white margin
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; // row after row, 0 black to 255 white

    // One pixel row as '1' (dark) and '0' (light).
    std::string DarkRow(int y) const;
};

// Paints the text at its natural size (CalculateSize), with the symbology's settings, into a
// white bitmap with a margin around it.
TGreyImage PaintGrey(TqxCustomBarCodeSymbology& symbology, const String& text);

struct TDecoded {
    bool Valid = false; // zxing found a symbol that passed the hints' checks
    std::string Text;   // what it read, UTF-8
};

TDecoded Decode(const TGreyImage& image, const ZXing::DecodeHints& hints);

// Module widths and wide/narrow ratios at which a painted symbol is read back. Each element edge
// is rounded by itself (ties to even), so a wide element of 2.5 module widths is 2 or 3 pixels at
// module width 1, and a narrow one beside it can shrink to nothing; at module width 3 narrow
// elements come out 2 to 4 pixels wide and the reader rejects them. Ratio 2.5 is read where the
// wide element is a whole number of pixels.
struct TPaintSetting {
    int ModuleWidth;
    float WideNarrowRatio;
};
inline constexpr TPaintSetting ReadableSettings[] = {
    {1, 2.0f}, {2, 2.0f}, {3, 2.0f}, {1, 3.0f}, {2, 3.0f}, {3, 3.0f}, {2, 2.5f}, {4, 2.5f},
};

// Paints the text at each readable setting and reads it back under the hints.
template <class Symbology>
void ExpectReadBack(const String& text, bool checksum, const ZXing::DecodeHints& hints,
                    const std::string& expected) {
    for (const TPaintSetting& setting : ReadableSettings) {
        const auto symbology = NewSymbology<Symbology>(setting.ModuleWidth);
        symbology->SetChecksum(checksum);
        symbology->SetWideNarrowRatio(setting.WideNarrowRatio);
        const TGreyImage image = PaintGrey(*symbology, text);
        ASSERT_EQ(image.Painted, bceNone);
        const TDecoded read = Decode(image, hints);
        EXPECT_TRUE(read.Valid) << expected << ", module width " << setting.ModuleWidth
                                << ", ratio " << setting.WideNarrowRatio;
        EXPECT_EQ(read.Text, expected)
            << "module width " << setting.ModuleWidth << ", ratio " << setting.WideNarrowRatio;
    }
}
