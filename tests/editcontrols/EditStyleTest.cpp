// The style's readers: a state style's fallback on its base style, the editor's colour behind
// an unassigned Color, and what a layout stores of each style.

#include "platform/forms/Forms.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/LayoutReader.h"
#include "platform/rtl/LayoutWriter.h"
#include "tests/editcontrols/TestEdit.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

// One style value, read and written as an int, with three values that differ.
struct TStyleValueCase {
    // The case name is shown in failure messages. Value is the mark that writing this value must
    // add to AssignedValues.
    const char* Name;
    TqcEditStyleValue Value;
    // Default is what a style reads when neither it nor its base has assigned the value. InBase is
    // written to the base and InState to the state style, so each read shows which source
    // answered.
    int Default;
    int InBase;
    int InState;
    // Read and Write convert through int, so one loop covers the colours and the border style enum
    // alike.
    std::function<int(const TqcCustomEditStyle&)> Read;
    std::function<void(TqcCustomEditStyle&, int)> Write;
};

const TStyleValueCase kStyleValueCases[] = {
    {"Color", svColor, clWindow, clRed, clGreen,
     [](const TqcCustomEditStyle& s) { return s.Color(); },
     [](TqcCustomEditStyle& s, int v) { s.SetColor(v); }},
    {"TextColor", svTextColor, clWindowText, clRed, clGreen,
     [](const TqcCustomEditStyle& s) { return s.TextColor(); },
     [](TqcCustomEditStyle& s, int v) { s.SetTextColor(v); }},
    {"BorderStyle", svBorderStyle, ebsSingle, ebsNone, ebsSingle,
     [](const TqcCustomEditStyle& s) { return int(s.BorderStyle()); },
     [](TqcCustomEditStyle& s, int v) { s.SetBorderStyle(TqcEditBorderStyle(v)); }},
};

// The lines of a layout text that set one of the styles.
std::string StyleLines(const std::string& properties) {
    // Keeps only lines that begin with Style, with no leading spaces, and adds back the newline
    // that getline strips.
    std::istringstream lines(properties);
    std::string result;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("Style"))
            result += line + "\n";
    return result;
}

} // namespace

// Reads fall through to the base on every call and are not copied when the state style is built. A
// later base write therefore shows, until the state assigns its own value. After that, neither the
// base's value nor the base's later changes affect the state's read.
TEST(TqcCustomEditStyle, AStateStyleReadsWhatItLeavesUnassignedFromItsBaseAtEachCall) {
    for (const TStyleValueCase& c : kStyleValueCases) {
        TFont font;
        TqcCustomEditStyle base(&font);
        TqcCustomEditStyle state(&base);
        EXPECT_EQ(state.Font(), &font) << c.Name;
        EXPECT_EQ(c.Read(state), c.Default) << c.Name;

        c.Write(base, c.InBase);
        EXPECT_EQ(c.Read(state), c.InBase) << c.Name << ": the base's later change shows";
        EXPECT_TRUE(state.AssignedValues().Empty()) << c.Name;

        c.Write(state, c.InState);
        EXPECT_EQ(c.Read(state), c.InState) << c.Name;
        EXPECT_EQ(c.Read(base), c.InBase) << c.Name << ": the base keeps its own";
        EXPECT_EQ(state.AssignedValues(), TqcEditStyleValues{c.Value}) << c.Name;

        c.Write(base, c.Default);
        EXPECT_EQ(c.Read(state), c.InState) << c.Name << ": an assigned value stays";
    }
}

// The effective set joins the style's own marks with its base's: {svColor} plus {svTextColor}. A
// style without a base reports only its own marks.
TEST(TqcCustomEditStyle, EffectiveAssignedValuesAddTheBasesToItsOwn) {
    TFont font;
    TqcCustomEditStyle base(&font);
    TqcCustomEditStyle state(&base);
    base.SetTextColor(clRed);
    state.SetColor(clGreen);
    EXPECT_EQ(state.AssignedValues(), TqcEditStyleValues{svColor});
    EXPECT_EQ(state.EffectiveAssignedValues(), (TqcEditStyleValues{svColor, svTextColor}));
    EXPECT_EQ(base.EffectiveAssignedValues(), TqcEditStyleValues{svTextColor});
}

// When Style has no Color assigned, it reports the editor's colour: clWindow while ParentColor is
// false, and the form's clGreen once it is true. StyleHot falls through Style to the same value.
TEST(TqcCustomEditStyle, AnEditorsUnassignedColorIsTheEditorsColour) {
    TForm form(nullptr);
    form.SetColor(clGreen);
    TTestEdit& edit = *NewTestEdit(&form);
    edit.SetParent(&form);
    EXPECT_EQ(edit.Style()->Color(), clWindow) << "ParentColor False: the window colour";
    edit.SetParentColor(true);
    EXPECT_EQ(edit.Style()->Color(), clGreen);
    EXPECT_EQ(edit.StyleHot()->Color(), clGreen) << "through the editor's style";

    // Assigning a colour to a state style leaves ParentColor on. Assigning one to Style turns
    // ParentColor off, even when the value equals the parent's colour.
    edit.StyleHot()->SetColor(clRed);
    EXPECT_TRUE(edit.ParentColor()) << "a state style's colour is for that state only";
    edit.Style()->SetColor(clGreen);
    EXPECT_FALSE(edit.ParentColor()) << "even a colour equal to the parent's is the style's own";
}

TEST(TqcCustomEditStyle, ALayoutStoresWhatEachStyleAssignsAndReadsItBack) {
    // Registering the class lets the reader build a TTestEdit from its name in the layout text.
    RegisterClass(ComponentClassOf<TTestEdit>());
    const std::string styleLines = "StyleDisabled.TextColor = clRed\n"
                                   "StyleHot.BorderStyle = ebsNone\n"
                                   "StyleHot.Color = clGreen\n";
    // Nested objects are indented by two spaces and the style lines inside the editor by four.
    std::string layout = "object Form1: TForm\n  object Edit1: TTestEdit\n";
    std::istringstream lines(styleLines);
    for (std::string line; std::getline(lines, line);)
        layout += "    " + line + "\n";
    layout += "  end\nend\n";

    TForm form(nullptr);
    ReadLayout(form, layout);
    const auto* edit = dynamic_cast<TTestEdit*>(form.FindComponent(u"Edit1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->Style()->AssignedValues().Empty());
    EXPECT_EQ(edit->StyleDisabled()->AssignedValues(), TqcEditStyleValues{svTextColor});
    EXPECT_EQ(edit->StyleHot()->AssignedValues(), (TqcEditStyleValues{svBorderStyle, svColor}));
    EXPECT_EQ(edit->StyleHot()->Color(), clGreen);
    // The whole text is compared, so styleLines must list the lines in the order the writer emits
    // them.
    EXPECT_EQ(StyleLines(WriteProperties(*edit)), styleLines)
        << "only what each style object assigns, not what it reads from the editor's style";
}
