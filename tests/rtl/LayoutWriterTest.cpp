#include "platform/rtl/LayoutWriter.h"

#include "platform/rtl/LayoutReader.h"
#include "tests/rtl/LayoutFixtures.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Writes a root holding one gadget, First, as setUp leaves it, and reads that layout into copy;
// gives the layout.
std::string WriteAndReadBack(const std::function<void(TGadget&)>& setUp, TGadgetRoot& copy) {
    TGadgetRoot root;
    root.SetName(u"Root");
    auto* gadget = new TGadget(&root);
    gadget->SetName(u"First");
    setUp(*gadget);
    std::string layout = WriteLayout(root);
    ReadLayout(copy, layout);
    return layout;
}

} // namespace

TEST(LayoutWriter, WritesBackWhatTheReaderRead) {
    TGadgetRoot root;
    ReadLayout(root, kGadgetLayout);
    EXPECT_EQ(WriteLayout(root), kGadgetLayout);

    TGadgetRoot again;
    ReadLayout(again, WriteLayout(root));
    EXPECT_EQ(WriteLayout(again), kGadgetLayout);
}

TEST(LayoutWriter, WritesOnlyStoredValuesThatDifferFromTheirDefault) {
    struct Case {
        const char* change;
        std::function<void(TGadget&)> apply;
        std::string expected;
    } cases[] = {
        {"nothing: Left has no default, so it is always written; no reference, no event",
         [](TGadget&) {}, "Left = 0\n"},
        {"a minimum width", [](TGadget& g) { g.SetMinWidth(5); }, "Left = 0\nMinWidth = 5\n"},
        {"a caption", [](TGadget& g) { g.SetCaption(u"x"); }, "Left = 0\nCaption = 'x'\n"},
        {"Visible at its default True", [](TGadget& g) { g.SetVisible(true); }, "Left = 0\n"},
        {"Visible off", [](TGadget& g) { g.SetVisible(false); }, "Left = 0\nVisible = False\n"},
        {"a colour that the stored rule hides while ParentColour",
         [](TGadget& g) { g.SetColour(0x008000); }, "Left = 0\n"},
        {"a colour of its own",
         [](TGadget& g) {
             g.SetColour(0x008000);
             g.SetParentColour(false);
         },
         "Left = 0\nColour = clGreen\nParentColour = False\n"},
        {"a ratio", [](TGadget& g) { g.SetRatio(0.1); }, "Left = 0\nRatio = 0.1\n"},
        {"a whole ratio beyond the 64-bit integers, which digits alone would make an integer",
         [](TGadget& g) { g.SetRatio(0x1p64); }, "Left = 0\nRatio = 1.8446744073709552e+19\n"},
        {"a pen at its defaults", [](TGadget& g) { g.Pen()->SetWidth(1); }, "Left = 0\n"},
        {"a pen edge", [](TGadget& g) { g.Pen()->SetEdges(0b0100); },
         "Left = 0\nPen.Edges = [edRight]\n"},
        {"an event not bound by name", [](TGadget& g) { g.SetOnPing([](TObject*) {}); },
         "Left = 0\n"},
        {"an event with parameters not bound by name",
         [](TGadget& g) { g.SetOnProbe([](TObject*, int, bool&) {}); }, "Left = 0\n"},
    };
    for (const auto& c : cases) {
        TGadget gadget(nullptr);
        c.apply(gadget);
        EXPECT_EQ(WriteProperties(gadget), c.expected) << c.change;
    }
}

TEST(LayoutWriter, WritesAReferenceByNameOnlyWhenTheRootOwnsTheComponent) {
    TGadgetRoot root;
    TGadgetRoot other;
    auto* first = new TGadget(&root);
    first->SetName(u"First");
    auto* mine = new TDarkGadget(&root);
    mine->SetName(u"Mine");
    auto* unnamed = new TDarkGadget(&root);
    auto* foreign = new TDarkGadget(&other);
    foreign->SetName(u"Foreign");
    struct Case {
        const char* what;
        TDarkGadget* buddy;
        std::string expected;
    } cases[] = {
        {"a component of the root", mine, "Left = 0\nBuddy = Mine\n"},
        {"no component, the default", nullptr, "Left = 0\n"},
        {"a component of another root", foreign, "Left = 0\n"},
        {"a component without a name", unnamed, "Left = 0\n"},
    };
    for (const auto& c : cases) {
        first->SetBuddy(c.buddy);
        EXPECT_EQ(WriteProperties(*first), c.expected) << c.what;
    }
    first->SetBuddy(mine);
    EXPECT_NE(WriteLayout(root).find("    Buddy = Mine\n"), std::string::npos) << WriteLayout(root);
}

TEST(LayoutWriter, ARedeclaredPropertyUsesTheDerivedDefault) {
    TDarkGadget dark(nullptr);
    EXPECT_EQ(WriteProperties(dark), "Left = 0\n") << "shDark is TDarkGadget's default";
    dark.SetShade(shLight);
    EXPECT_EQ(WriteProperties(dark), "Left = 0\nShade = shLight\n") << "kept in the base's place";
}

TEST(LayoutWriter, QuotesAnyTextSoThatItReadsBackUnchanged) {
    const String texts[] = {u"",           u"'",         u"a''b", u"\u00e9",
                            u"\U0001F600", u"tab\there", u"\r\n", String(1, u'\0') + u"x"};
    for (const String& text : texts) {
        TGadgetRoot copy;
        const std::string layout = WriteAndReadBack([&](TGadget& g) { g.SetCaption(text); }, copy);
        ASSERT_NE(copy.First, nullptr);
        EXPECT_EQ(copy.First->Caption(), text) << layout;
    }
}

TEST(LayoutWriter, WritesAnyFloatSoThatItReadsBackBitForBit) {
    const struct {
        const char* what;
        double value;
    } cases[] = {
        {"2^64, as digits an integer beyond 64 bits", 0x1p64},
        {"-2^64", -0x1p64},
        {"2^63, one past the largest 64-bit integer", 0x1p63},
        {"-2^63, the smallest 64-bit integer", -0x1p63},
        {"huge", 1e300},
        {"the largest", std::numeric_limits<double>::max()},
        {"tiny", 1e-300},
        {"the smallest denormal", std::numeric_limits<double>::denorm_min()},
        {"a negative denormal", -1e-310},
        {"minus zero, as digits the integer zero", -0.0},
        {"whole", 2},
        {"whole and negative", -7},
        {"fractional", 1.0 / 3},
        {"fractional and negative", -2.5},
    };
    for (const auto& c : cases) {
        TGadgetRoot copy;
        const std::string layout = WriteAndReadBack([&](TGadget& g) { g.SetRatio(c.value); }, copy);
        ASSERT_NE(copy.First, nullptr);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(copy.First->Ratio()),
                  std::bit_cast<std::uint64_t>(c.value))
            << c.what << ":\n"
            << layout;
    }
}
