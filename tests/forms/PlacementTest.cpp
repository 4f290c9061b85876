// Where controls go when their parent's size changes (anchors), and the limits of their size
// (constraints).

#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/forms/GroupBox.h"
#include "platform/forms/Label.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutWriter.h"
#include "platform/rtl/Published.h"
#include "platform/rtl/Resources.h"
#include "tests/support/MessageLoopMarks.h"

#include <QRect>
#include <QWidget>
#include <QWindow>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

QRect Bounds(const TControl& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

std::string AnchorText(TAnchors anchors) {
    std::string text;
    for (const TAnchorKind kind : {akLeft, akTop, akRight, akBottom})
        if (anchors.Contains(kind))
            text += Utf8Encode(kAnchorKindNames[kind]) + ' ';
    return "[ " + text + "]";
}

// An edit field that publishes its anchors and constraints, as a class whose layouts set them
// does.
class TAnchoredEdit : public TEdit {
public:
    using TEdit::TEdit;
};

const bool kAnchoredEditPublished =
    TPublished<TAnchoredEdit>()
        .SetOf(
            u"Anchors", [](const TAnchoredEdit& edit) { return edit.Anchors().Bits(); },
            [](TAnchoredEdit& edit, std::uint32_t bits) {
                edit.SetAnchors(TAnchors::FromBits(bits));
            },
            kAnchorKindNames)
        .Default(TAnchors{akLeft, akTop}.Bits())
        .Object(u"Constraints", &TAnchoredEdit::Constraints)
        .Register();

// A form of 400 x 300 with one edit field at (100, 50) of 120 x 30.
struct TFormWithEdit {
    TForm Form{nullptr};
    TEdit* Edit = new TEdit(&Form);

    TFormWithEdit() {
        Form.SetClientWidth(400);
        Form.SetClientHeight(300);
        Edit->SetParent(&Form);
        Edit->SetBounds(100, 50, 120, 30);
    }
};

} // namespace

TEST(Anchors, EachCombinationFollowsTheParentAndReturnsWithIt) {
    // The parent goes from 400 x 300 to 500 x 360, to 330 x 250 and back to 400 x 300. Each
    // expected place follows from the edit's (100, 50, 120, 30): 180 to the right edge, 220 to the
    // bottom, its centre at 160/400 of the width and 65/300 of the height.
    struct Case {
        TAnchors Anchors;
        QRect Grown;  // in 500 x 360
        QRect Shrunk; // in 330 x 250
    } cases[] = {
        {{akLeft, akTop}, {100, 50, 120, 30}, {100, 50, 120, 30}},
        {{akRight, akTop}, {200, 50, 120, 30}, {30, 50, 120, 30}},
        {{akLeft, akRight, akTop}, {100, 50, 220, 30}, {100, 50, 50, 30}},
        // centre 200 of 500 and 132 of 330
        {{akTop}, {140, 50, 120, 30}, {72, 50, 120, 30}},
        {{akLeft, akBottom}, {100, 110, 120, 30}, {100, 0, 120, 30}},
        // 250 - 220 - 50 leaves -20: no height, and the whole height again once back
        {{akLeft, akTop, akBottom}, {100, 50, 120, 90}, {100, 50, 120, 0}},
        // centre 78 of 360 and 54.17 of 250: top 63 and 39.17
        {{akLeft}, {100, 63, 120, 30}, {100, 39, 120, 30}},
        {{akLeft, akTop, akRight, akBottom}, {100, 50, 220, 90}, {100, 50, 50, 0}},
        {{}, {140, 63, 120, 30}, {72, 39, 120, 30}},
    };
    for (const Case& c : cases) {
        TFormWithEdit f;
        f.Edit->SetAnchors(c.Anchors);
        SCOPED_TRACE(AnchorText(c.Anchors));
        f.Form.SetClientWidth(500);
        f.Form.SetClientHeight(360);
        EXPECT_EQ(Bounds(*f.Edit), c.Grown);
        f.Form.SetBounds(0, 0, 330, 250);
        EXPECT_EQ(Bounds(*f.Edit), c.Shrunk);
        f.Form.SetClientWidth(400);
        f.Form.SetClientHeight(300);
        EXPECT_EQ(Bounds(*f.Edit), QRect(100, 50, 120, 30)) << "back where it was";
    }
}

TEST(Anchors, WithNeitherEdgeTheCentreRoundsToTheNearestPixelHalvesAwayFromZero) {
    // left = ((2 left + width) * now / then - width) / 2, and top alike: the parent is square,
    // Then wide and high and then Now, and the edit is square too, at (Left, Left)
    struct Case {
        int Then, Left, Width, Now, Expected;
    } cases[] = {
        {400, 100, 120, 333, 73},    // 73.2
        {400, 100, 120, 335, 74},    // 73.75
        {400, 100, 121, 800, 261},   // 260.5
        {400, -100, 121, 800, -140}, // -139.5
        {0, 100, 120, 400, 100},     // a parent of no size has no fraction to keep: it stays
    };
    for (const Case& c : cases) {
        TGroupBox parent(nullptr);
        parent.SetBounds(0, 0, c.Then, c.Then);
        auto* edit = new TEdit(&parent);
        edit->SetParent(&parent);
        edit->SetBounds(c.Left, c.Left, c.Width, c.Width);
        edit->SetAnchors({});
        parent.SetBounds(0, 0, c.Now, c.Now);
        EXPECT_EQ(Bounds(*edit), QRect(c.Expected, c.Expected, c.Width, c.Width))
            << c.Left << " of " << c.Width << " in " << c.Then << ", then in " << c.Now;
    }
}

TEST(Anchors, APlacementInCodeIsWhereTheyMeasureFromNext) {
    TFormWithEdit f;
    f.Edit->SetAnchors({akRight, akTop});
    f.Form.SetClientWidth(500); // edit at 200
    f.Edit->SetLeft(150);       // 230 from the right edge now
    f.Form.SetClientWidth(400);
    EXPECT_EQ(f.Edit->Left(), 50);

    auto* box = new TGroupBox(&f.Form);
    box->SetBounds(0, 0, 300, 100);
    f.Edit->SetParent(box); // 130 from the box's right edge
    box->SetWidth(200);
    EXPECT_EQ(f.Edit->Left(), -50);
}

TEST(Anchors, AStretchedContainerPassesItsResizeOnToItsChildren) {
    TForm form(nullptr);
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    auto* box = new TGroupBox(&form);
    box->SetParent(&form);
    box->SetBounds(10, 10, 380, 280);
    box->SetAnchors({akLeft, akTop, akRight, akBottom});
    auto* edit = new TEdit(&form);
    edit->SetParent(box);
    edit->SetBounds(250, 240, 120, 30);
    edit->SetAnchors({akRight, akBottom});

    form.SetClientWidth(460);
    form.SetClientHeight(350);
    EXPECT_EQ(Bounds(*box), QRect(10, 10, 440, 330));
    EXPECT_EQ(Bounds(*edit), QRect(310, 290, 120, 30));
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    EXPECT_EQ(Bounds(*box), QRect(10, 10, 380, 280));
    EXPECT_EQ(Bounds(*edit), QRect(250, 240, 120, 30));
}

TEST(Anchors, TheUsersResizeOfAFormMovesItsChildren) {
    TFormWithEdit f;
    f.Edit->SetAnchors({akRight, akBottom});
    f.Form.Show();
    QWidget* window = f.Form.Handle();

    window->resize(480, 340); // as the window system resizes the widget
    EXPECT_EQ(Bounds(*f.Edit), QRect(180, 90, 120, 30));

    // Through the platform window: Qt delivers the new geometry from its event queue.
    window->windowHandle()->resize(440, 320);
    EXPECT_TRUE(TMessageLoopMarks::RunUntil(kEventuallyMs, [&] { return window->width() == 440; }));
    EXPECT_EQ(Bounds(*f.Edit), QRect(140, 70, 120, 30));

    window->resize(400, 300);
    EXPECT_EQ(Bounds(*f.Edit), QRect(100, 50, 120, 30));
}

namespace {

// Its layout is read at 96 pixels per inch into a form of another size than the default.
class TAnchorLayoutForm : public TForm {
public:
    using TForm::TForm;
    TAnchoredEdit* Right = nullptr;
    TAnchoredEdit* Narrow = nullptr;
};

// The same controls at twice the resolution: the form halves its size and its children's when
// loaded.
class TScaledAnchorLayoutForm : public TAnchorLayoutForm {
public:
    using TAnchorLayoutForm::TAnchorLayoutForm;
};

constexpr std::string_view kAnchorLayout = R"(object AnchorLayoutForm: TAnchorLayoutForm
  ClientHeight = 200
  ClientWidth = 400
  object Right: TAnchoredEdit
    Left = 300
    Top = 20
    Width = 80
    Height = 20
    Anchors = [akTop, akRight]
  end
  object Narrow: TAnchoredEdit
    Left = 10
    Top = 60
    Width = 300
    Constraints.MinHeight = 25
    Height = 20
    Constraints.MaxWidth = 200
  end
end
)";

constexpr std::string_view kScaledAnchorLayout =
    R"(object ScaledAnchorLayoutForm: TScaledAnchorLayoutForm
  ClientHeight = 200
  ClientWidth = 400
  PixelsPerInch = 192
  object Right: TAnchoredEdit
    Left = 300
    Top = 20
    Width = 80
    Height = 20
    Anchors = [akTop, akRight]
  end
end
)";

const bool kLayoutsRegistered = [] {
    TPublished<TAnchorLayoutForm>()
        .Field(u"Right", &TAnchorLayoutForm::Right)
        .Field(u"Narrow", &TAnchorLayoutForm::Narrow)
        .Register();
    RegisterResource(u"TANCHORLAYOUTFORM", kAnchorLayout);
    RegisterResource(u"TSCALEDANCHORLAYOUTFORM", kScaledAnchorLayout);
    return true;
}();

} // namespace

TEST(Anchors, NothingMovesWhileALayoutIsReadAndTheRulesComeFromTheLoadedPlaces) {
    TAnchorLayoutForm form(nullptr); // 320 wide until the layout is read
    auto* early = new TEdit(&form);  // placed in code before the layout
    early->SetParent(&form);
    early->SetBounds(200, 100, 80, 20);
    early->SetAnchors({akTop, akRight});
    form.AfterConstruction();
    ASSERT_EQ(form.ClientWidth(), 400);
    EXPECT_EQ(early->Left(), 200) << "the layout's ClientWidth moved it";
    EXPECT_EQ(Bounds(*form.Right), QRect(300, 20, 80, 20));

    form.SetClientWidth(450);
    EXPECT_EQ(early->Left(), 250) << "its distance is taken in the loaded form";
    EXPECT_EQ(form.Right->Left(), 350);

    TScaledAnchorLayoutForm scaled(nullptr);
    scaled.AfterConstruction();
    ASSERT_EQ(scaled.ClientWidth(), 200);
    EXPECT_EQ(Bounds(*scaled.Right), QRect(150, 10, 40, 10))
        << "scaled from where the layout put it, not from where the form's halving moved it";
    scaled.SetClientWidth(250);
    EXPECT_EQ(scaled.Right->Left(), 200);
}

TEST(SizeConstraints, EverySizeTheControlTakesStaysWithinThem) {
    struct Case {
        const char* Source;
        void (*Resize)(TControl& control);
    } cases[] = {
        {"SetBounds", [](TControl& c) { c.SetBounds(5, 6, 1000, 1000); }},
        {"SetWidth, SetHeight",
         [](TControl& c) {
             c.SetWidth(1);
             c.SetHeight(1);
         }},
        {"SetBounds beyond Qt", [](TControl& c) { c.SetBounds(5, 6, -1, 1 << 30); }},
        {"automatic size of a long caption",
         [](TControl& c) { c.SetCaption(u"a caption much wider than fifty pixels"); }},
    };
    for (const Case& c : cases) {
        TLabel label(nullptr);
        label.Constraints()->SetMinWidth(20);
        label.Constraints()->SetMaxWidth(50);
        label.Constraints()->SetMinHeight(10);
        label.Constraints()->SetMaxHeight(40);
        c.Resize(label);
        EXPECT_GE(label.Width(), 20) << c.Source;
        EXPECT_LE(label.Width(), 50) << c.Source;
        EXPECT_GE(label.Height(), 10) << c.Source;
        EXPECT_LE(label.Height(), 40) << c.Source;
    }

    TAnchorLayoutForm form(nullptr);
    form.AfterConstruction();
    EXPECT_EQ(form.Narrow->Width(), 200) << "Width = 300 before Constraints.MaxWidth = 200";
    EXPECT_EQ(form.Narrow->Height(), 25) << "Height = 20 after Constraints.MinHeight = 25";
    EXPECT_EQ(WriteProperties(*form.Narrow->Constraints()), "MaxWidth = 200\nMinHeight = 25\n");
}

namespace {

enum TLimit { MinWidth, MaxWidth, MinHeight, MaxHeight };
constexpr std::array kSetLimit = {&TSizeConstraints::SetMinWidth, &TSizeConstraints::SetMaxWidth,
                                  &TSizeConstraints::SetMinHeight, &TSizeConstraints::SetMaxHeight};
constexpr std::array kLimit = {&TSizeConstraints::MinWidth, &TSizeConstraints::MaxWidth,
                               &TSizeConstraints::MinHeight, &TSizeConstraints::MaxHeight};

} // namespace

TEST(SizeConstraints, ALimitMovesItsPartnerRatherThanContradictIt) {
    struct Case {
        TLimit Min, Max; // the pair under test
        int MinBefore, MaxBefore;
        TLimit Set;
        int Value;
        int MinAfter, MaxAfter;
    } cases[] = {
        {MinWidth, MaxWidth, 80, 100, MaxWidth, 50, 50, 50},    // the minimum comes down to it
        {MinWidth, MaxWidth, 80, 100, MinWidth, 150, 150, 150}, // the maximum goes up to it
        {MinWidth, MaxWidth, 80, 100, MaxWidth, 0, 80, 0},      // no limit above: minimum stays
        {MinWidth, MaxWidth, 0, 100, MinWidth, 100, 100, 100},  // equal is no contradiction
        {MinWidth, MaxWidth, 80, 0, MinWidth, 300, 300, 0},     // no maximum to raise
        {MinHeight, MaxHeight, 80, 100, MaxHeight, 50, 50, 50},
        {MinHeight, MaxHeight, 80, 100, MinHeight, 150, 150, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        TSizeConstraints limits;
        (limits.*kSetLimit[c.Min])(c.MinBefore);
        (limits.*kSetLimit[c.Max])(c.MaxBefore);
        int changes = 0;
        limits.SetOnChange([&](TObject* sender) {
            EXPECT_EQ(sender, &limits);
            ++changes;
        });
        (limits.*kSetLimit[c.Set])(c.Value);
        (limits.*kSetLimit[c.Set])(c.Value); // the same again changes nothing
        EXPECT_EQ((limits.*kLimit[c.Min])(), c.MinAfter);
        EXPECT_EQ((limits.*kLimit[c.Max])(), c.MaxAfter);
        EXPECT_EQ(changes, 1) << "one change, the partner's included";
        const TLimit otherAxis = c.Min == MinWidth ? MinHeight : MinWidth;
        EXPECT_EQ((limits.*kLimit[otherAxis])(), 0);
    }
}

TEST(SizeConstraints, ANegativeLimitRaisesAndChangesNothing) {
    for (const TLimit limit : {MinWidth, MaxWidth, MinHeight, MaxHeight}) {
        TSizeConstraints limits;
        (limits.*kSetLimit[limit])(40);
        try {
            (limits.*kSetLimit[limit])(-1);
            ADD_FAILURE() << "no exception for limit " << limit;
        } catch (const EConvertError& e) {
            const std::string name[] = {"MinWidth", "MaxWidth", "MinHeight", "MaxHeight"};
            EXPECT_EQ(Utf8Encode(e.Message()),
                      name[limit] + " cannot be -1: a size limit is 0 (no limit) or more pixels");
        }
        EXPECT_EQ((limits.*kLimit[limit])(), 40);
    }
}

TEST(SizeConstraints, AChangeAppliesToTheControlAtOnce) {
    TFormWithEdit f; // edit 120 x 30
    f.Edit->SetAnchors({akRight, akTop});
    f.Edit->Constraints()->SetMaxWidth(100);
    f.Edit->Constraints()->SetMinHeight(40);
    EXPECT_EQ(Bounds(*f.Edit), QRect(100, 50, 100, 40));
    f.Edit->Constraints()->SetMaxWidth(0);
    EXPECT_EQ(f.Edit->Width(), 100) << "a wider limit does not give back the width";

    f.Form.Constraints()->SetMaxWidth(300); // a form keeps its children's anchors too
    EXPECT_EQ(f.Form.ClientWidth(), 300);
    EXPECT_EQ(f.Edit->Left(), 0) << "100 to the right edge, as before";
}

TEST(SizeConstraints, AnchorsStretchNoFurtherThanTheMaximum) {
    TFormWithEdit f;
    f.Edit->SetAnchors({akLeft, akRight, akTop});
    f.Edit->Constraints()->SetMaxWidth(150);
    f.Edit->Constraints()->SetMinWidth(100);
    f.Form.SetClientWidth(600);
    EXPECT_EQ(Bounds(*f.Edit), QRect(100, 50, 150, 30));
    f.Form.SetClientWidth(250);
    EXPECT_EQ(Bounds(*f.Edit), QRect(100, 50, 100, 30));
    f.Form.SetClientWidth(400);
    EXPECT_EQ(Bounds(*f.Edit), QRect(100, 50, 120, 30));
}

TEST(SizeConstraints, AFormsWindowStaysWithinThem) {
    TForm form(nullptr);
    form.Constraints()->SetMinWidth(200);
    form.Constraints()->SetMaxWidth(500);
    form.Constraints()->SetMaxHeight(400);
    QWidget* window = form.Handle();
    EXPECT_EQ(window->minimumSize(), QSize(200, 0));
    EXPECT_EQ(window->maximumSize(), QSize(500, 400));
    form.Show();
    window->resize(800, 600); // as the user drags the window's corner
    EXPECT_EQ(window->size(), QSize(500, 400));
    window->resize(100, 100);
    EXPECT_EQ(window->size(), QSize(200, 100));
    form.Constraints()->SetMaxWidth(0);
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, 400)) << "no limit: as large as Qt";
}
