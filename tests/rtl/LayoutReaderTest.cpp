#include "platform/rtl/LayoutReader.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutWriter.h"
#include "platform/rtl/Resources.h"
#include "tests/rtl/LayoutFixtures.h"

#include <gtest/gtest.h>

namespace {

std::string Wrap(std::string_view firstBody) {
    return "object Root: TGadgetRoot\n  object First: TGadget\n" + std::string(firstBody) +
           "\n  end\nend\n";
}

} // namespace

TEST(LayoutReader, SetsEveryKindOfValueBindsFieldsAndNests) {
    TGadgetRoot root;
    ReadLayout(root, kGadgetLayout);

    EXPECT_EQ(root.Name(), u"Root");
    ASSERT_NE(root.First, nullptr);
    ASSERT_NE(root.Second, nullptr);
    EXPECT_EQ(root.First->Name(), u"First");
    EXPECT_EQ(root.First->Owner(), &root);
    EXPECT_EQ(root.Second->Owner(), &root) << "the root owns nested components too";
    EXPECT_EQ(root.First->GetParentComponent(), &root);
    EXPECT_EQ(root.Second->GetParentComponent(), root.First);

    const TGadget& first = *root.First;
    EXPECT_EQ(first.Left(), 8);
    EXPECT_EQ(first.MinWidth(), 1000) << "the top of its range";
    EXPECT_EQ(first.Caption(), u"It's \u20AC\r\ntwo lines");
    EXPECT_FALSE(first.Visible());
    EXPECT_EQ(first.Shade(), shGlossy);
    EXPECT_DOUBLE_EQ(first.Ratio(), 2.5);
    EXPECT_EQ(first.Colour(), 0x0000FF);
    EXPECT_EQ(first.Pen()->Width(), 3);
    EXPECT_EQ(first.Pen()->Edges(), 0b1001u);
    EXPECT_EQ(root.Second->Left(), -4);
    EXPECT_EQ(root.Second->Colour(), 4227072);

    auto* lone = dynamic_cast<TLoneGadget*>(root.FindComponent(u"Lone1"));
    ASSERT_NE(lone, nullptr) << "a registered class is created although no field names it";

    EXPECT_EQ(first.Buddy(), root.Second) << "named further down";
    EXPECT_EQ(lone->Buddy(), root.Second) << "named further up";
    EXPECT_EQ(root.Second->Buddy(), nullptr);

    ASSERT_TRUE(first.OnPing());
    first.OnPing()(root.Second);
    EXPECT_EQ(root.Pinged, std::vector<TObject*>{root.Second});

    // The handler's answer reaches the caller through the reference.
    ASSERT_TRUE(first.OnProbe());
    for (const int x : {-1, 1}) {
        bool accept = x < 0;
        first.OnProbe()(root.Second, x, accept);
        EXPECT_EQ(accept, x >= 0) << x;
    }
}

TEST(LayoutReader, CallsLoadedInReadingOrderOnceEverythingIsRead) {
    std::vector<String> log;
    TGadget::Log = &log;
    TGadgetRoot root;
    ReadLayout(root, kGadgetLayout);
    TGadget::Log = nullptr;
    EXPECT_EQ(log, (std::vector<String>{u"First.Left", u"Second.Left", u"Lone1.Left",
                                        u"First loaded with Second", u"Second loaded",
                                        u"Lone1 loaded with Second"}))
        << "references are set before any Loaded";
    EXPECT_FALSE(root.Loading());
    EXPECT_FALSE(root.First->Loading());
}

TEST(LayoutReader, KeywordsNamesAndIdentifiersIgnoreLetterCase) {
    TGadgetRoot root;
    ReadLayout(root, "OBJECT Root: tgadgetroot\n object first: TGADGET\n  shade = SHDARK\n"
                     "  visible = false\n  onping = PING\n END\nEnd\n");
    ASSERT_NE(root.First, nullptr);
    EXPECT_EQ(root.First->Shade(), shDark);
    EXPECT_FALSE(root.First->Visible());
    EXPECT_TRUE(root.First->OnPing());
}

TEST(LayoutReader, StringsJoinPiecesAcrossLines) {
    TGadgetRoot root;
    ReadLayout(
        root,
        Wrap("    Caption =\n      'one ' +\n      'two'#9 +\n      #$41''''")); // #$41 is 'A'
    EXPECT_EQ(root.First->Caption(), u"one two\tA'");
}

TEST(LayoutReader, RejectsWhatItCannotReadNamingTheLine) {
    struct Case {
        std::string text;
        std::u16string message;
    } cases[] = {
        {"object Root: TGadgetRoot\n  object X: TNope\n  end\nend\n",
         u"Class TNope not found (line 2)"},
        {Wrap("    Width = 3"),
         u"Error reading First.Width: Property Width does not exist (line 3)"},
        {Wrap("    Pen.Colour = 1"),
         u"Error reading First.Pen.Colour: Property Colour does not exist (line 3)"},
        {Wrap("    Left.X = 1"),
         u"Error reading First.Left: Property Left has no properties (line 3)"},
        {Wrap("    Left = 'abc'"), u"Error reading First.Left: Invalid property value (line 3)"},
        {Wrap("    Left = 2147483648"),
         u"Error reading First.Left: Invalid property value (line 3)"},
        {Wrap("    Left = 2.5"), u"Error reading First.Left: Invalid property value (line 3)"},
        {Wrap("    Visible = Yes"),
         u"Error reading First.Visible: Invalid property value (line 3)"},
        {Wrap("    Shade = shNeon"), u"Error reading First.Shade: Invalid property value (line 3)"},
        {Wrap("    Colour = clBlue"),
         u"Error reading First.Colour: Invalid property value (line 3)"},
        {Wrap("    Pen.Edges = [edLeft, edMiddle]"),
         u"Error reading First.Pen.Edges: Invalid property value (line 3)"},
        {Wrap("    Ratio = 'x'"), u"Error reading First.Ratio: Invalid property value (line 3)"},
        {Wrap("    Caption = 5"), u"Error reading First.Caption: Invalid property value (line 3)"},
        {Wrap("    Pen = 1"), u"Error reading First.Pen: Invalid property value (line 3)"},
        {Wrap("    Buddy = 'First'"),
         u"Error reading First.Buddy: Invalid property value (line 3)"},
        {Wrap("    OnPing = Pong"),
         u"Error reading First.OnPing: Method Pong does not exist in TGadgetRoot (line 3)"},
        {Wrap("    Left = 12x"), u"Invalid number (line 3)"},
        {Wrap("    Caption = 'open"), u"Unterminated string (line 3)"},
        {Wrap("    Caption = #70000"), u"Invalid character code in string (line 3)"},
        {Wrap("    Left 5"), u"'=' expected (line 3)"},
        {Wrap("    Left = 5 ;"), u"Invalid character ';' (line 3)"},
        {"object Root: TGadgetRoot\n  object First: TGadget\n  end\n  object First: TGadget\n"
         "  end\nend\n",
         u"A component named First already exists (line 4)"},
        {"object Root: TGadgetRoot\n  object Second: TGadget\n  end\nend\n",
         u"Field Second of TGadgetRoot cannot hold a TGadget (line 2)"},
        {"object Root: TOther\nend\n",
         u"A layout of TOther cannot be read into a TGadgetRoot (line 1)"},
        {"inherited Root: TGadgetRoot\nend\n", u"'object' expected (line 1)"},
        {"object Root: TGadgetRoot\n  object First: TGadget\n", u"'end' expected (line 3)"},
        {"object Root: TGadgetRoot\nend\nend\n", u"Text after the end of the layout (line 3)"},
        {"object Root: TGadgetRoot\n  object First: TGadget\n  end\n", u"'end' expected (line 4)"},
        {"object Root: TGadgetRoot\n  object First: TGadget\n  end\nfinish\n",
         u"'end' expected (line 4)"},
        {"object Root: TGadgetRoot\n  object First: TGadget\n  end\n5\n",
         u"'end' expected (line 4)"},
        {"object Root: TGadgetRoot\n  object First: TGadget\n  end\n'end'\n",
         u"'end' expected (line 4)"},
        {"object Root: TGadgetRoot\n  object First: TGadget\n    object Second: TDarkGadget\n"
         "    end\n  Left = 1\n  end\nend\n",
         u"'end' expected (line 5)"},
    };
    for (const auto& c : cases) {
        TGadgetRoot root;
        try {
            ReadLayout(root, c.text);
            ADD_FAILURE() << "read without error:\n" << c.text;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.text;
        }
    }
}

TEST(LayoutReader, ARefusedValueLeavesThePropertyAsTheLineBeforeSetIt) {
    // First takes a good value on line 3, then a bad one on line 4; Second and Lone1 follow, so
    // references to them are resolved after the whole text is read. The oracle is First as the
    // good line alone leaves it.
    const auto layout = [](std::string_view good, std::string_view bad) {
        return "object Root: TGadgetRoot\n  object First: TGadget\n    " + std::string(good) +
               "\n    " + std::string(bad) +
               "\n  end\n  object Second: TDarkGadget\n  end\n  object Lone1: TLoneGadget\n"
               "  end\nend\n";
    };
    struct Case {
        std::string_view good;
        std::string_view bad;
        std::u16string message;
    } cases[] = {
        {"Shade = shDark", "Shade = shNeon",
         u"Error reading First.Shade: Invalid property value (line 4)"},
        {"Pen.Edges = [edTop]", "Pen.Edges = [edLeft, edMiddle]",
         u"Error reading First.Pen.Edges: Invalid property value (line 4)"},
        {"MinWidth = 0", "MinWidth = -1",
         u"Error reading First.MinWidth: Invalid property value (line 4)"},
        {"MinWidth = 1000", "MinWidth = 1001",
         u"Error reading First.MinWidth: Invalid property value (line 4)"},
        {"OnProbe = Probe", "OnProbe = Ping",
         u"Error reading First.OnProbe: Method Ping does not fit the event's parameters (line 4)"},
        {"OnProbe = Probe", "OnProbe = Glance",
         u"Error reading First.OnProbe: Method Glance does not fit the event's parameters "
         u"(line 4)"},
        {"OnPing = Ping", "OnPing = Probe",
         u"Error reading First.OnPing: Method Probe does not fit the event's parameters (line 4)"},
        {"OnProbe = Probe", "OnProbe = Pong",
         u"Error reading First.OnProbe: Method Pong does not exist in TGadgetRoot (line 4)"},
        {"Buddy = Second", "Buddy = Nobody",
         u"Error reading First.Buddy: Component Nobody does not exist (line 4)"},
        {"Buddy = Second", "Buddy = Lone1",
         u"Error reading First.Buddy: Component Lone1 is not a TDarkGadget (line 4)"},
    };
    for (const auto& c : cases) {
        TGadgetRoot expected;
        ReadLayout(expected, layout(c.good, ""));
        TGadgetRoot root;
        try {
            ReadLayout(root, layout(c.good, c.bad));
            ADD_FAILURE() << "read without error: " << c.bad;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.bad;
        }
        ASSERT_NE(root.First, nullptr);
        EXPECT_EQ(WriteProperties(*root.First), WriteProperties(*expected.First)) << c.bad;
    }
}

TEST(LayoutReader, ErrorsOfAComponentsConstructionPassUnchanged) {
    TGadgetRoot root;
    try {
        ReadLayout(root, "object Root: TGadgetRoot\n  object Broken: TBrokenGadget\n  end\nend\n");
        FAIL() << "no exception";
    } catch (const TFailure& e) {
        EXPECT_EQ(e.Message(), u"-1: cannot start");
        EXPECT_EQ(e.ClassName(), u"TFailure");
    }
}

TEST(ClassRegistry, FindsRegisteredClassesAndNamesTheMissingOne) {
    EXPECT_EQ(FindClass(u"tlonegadget")->Name, u"TLoneGadget");
    EXPECT_EQ(GetClass(u"TNope"), nullptr);
    try {
        FindClass(u"TNope");
        FAIL() << "no exception";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), u"Class TNope not found");
    }
}

TEST(Resources, FindsRegisteredDataAndNamesTheMissingOne) {
    RegisterResource(u"TGADGETROOT", kGadgetLayout);
    EXPECT_EQ(FindResource(u"TGADGETROOT"), kGadgetLayout);
    try {
        FindResource(u"TNOPE");
        FAIL() << "no exception";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), u"Resource TNOPE not found");
    }
}
