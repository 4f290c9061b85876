// What an editor shows in each of its states, read from the pixels that its window paints:
// the style in effect, transparency and the parent's colour.

#include "platform/forms/Forms.h"
#include "platform/forms/GroupBox.h"
#include "tests/editcontrols/TestEdit.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr TColor kFormColor = 0x336699;
constexpr TColor kHotColor = 0x00FFFF; // yellow
constexpr TColor kHotTextColor = clRed;
constexpr TColor kDisabledColor = 0xC0C0C0;
constexpr TColor kDisabledTextColor = 0x808080;

QRgb Rgb(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// A shown form of a known colour holding a group box holding a test editor (or the editor on the
// form itself), with the mouse on the form away from the editor. The editor sizes itself to
// 120 x 22: a border of one pixel, background at the left and its content block (40 x 20, text
// colour) at the right.
struct TShownEditor {
    explicit TShownEditor(bool inBox = true) {
        // Off every window before the form appears: a window shown under the mouse takes it as
        // entered, and the editor of a previous scene may have stood just there.
        QCursor::setPos(-1000, -1000);
        Form.SetColor(kFormColor);
        Form.SetBounds(0, 0, 300, 200);
        Box->SetParent(&Form);
        Box->SetBounds(10, 10, 200, 100);
        Edit->SetParent(inBox ? static_cast<TWinControl*>(Box) : &Form);
        Edit->SetBounds(20, inBox ? 30 : 130, 120, 40); // on the form: below the box
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
        MouseOffEditor(); // into the form
    }

    void MouseOverEditor() { QTest::mouseMove(Edit->Handle(), Background); }
    void MouseOffEditor() { QTest::mouseMove(Form.Handle(), {2, 2}); }

    // The window's pixels where the editor is: what the user sees there.
    QImage Shown() const {
        QWidget* window = Form.Handle();
        const QPoint origin = Edit->Handle()->mapTo(window, QPoint(0, 0));
        return window->grab(QRect(origin, Edit->Handle()->size())).toImage();
    }

    TForm Form{nullptr};
    TGroupBox* Box = new TGroupBox(&Form);
    TTestEdit* Edit = NewTestEdit(&Form);
    const QPoint Background{20, 10};
    const QPoint Text{100, 10};
    const QPoint Corner{0, 0};
};

void AssignStateColours(TTestEdit& edit) {
    edit.StyleHot()->SetColor(kHotColor);
    edit.StyleHot()->SetTextColor(kHotTextColor);
    edit.StyleDisabled()->SetColor(kDisabledColor);
    edit.StyleDisabled()->SetTextColor(kDisabledTextColor);
    edit.StyleDisabled()->SetBorderStyle(ebsNone);
}

struct TStateCase {
    const char* State;
    std::function<void(TShownEditor&)> Bring;
    // Expected with the state colours of AssignStateColours.
    TColor Background;
    TColor Text;
    TColor Corner; // the border, or the background where the style has none
};

const TStateCase kStateCases[] = {
    {"normal", [](TShownEditor&) {}, clWindow, clWindowText, clWindowText},
    {"hot: the mouse entered", [](TShownEditor& s) { s.MouseOverEditor(); }, kHotColor,
     kHotTextColor, clWindowText},
    {"normal again: the mouse left",
     [](TShownEditor& s) {
         s.MouseOverEditor();
         s.MouseOffEditor();
     },
     clWindow, clWindowText, clWindowText},
    {"disabled", [](TShownEditor& s) { s.Edit->Handle()->setEnabled(false); }, kDisabledColor,
     kDisabledTextColor, kDisabledColor},
    {"disabled through its parent", [](TShownEditor& s) { s.Box->Handle()->setEnabled(false); },
     kDisabledColor, kDisabledTextColor, kDisabledColor},
    {"disabled under the mouse",
     [](TShownEditor& s) {
         s.MouseOverEditor();
         s.Edit->Handle()->setEnabled(false);
     },
     kDisabledColor, kDisabledTextColor, kDisabledColor},
    {"hot again: enabled under the mouse",
     [](TShownEditor& s) {
         s.MouseOverEditor();
         s.Box->Handle()->setEnabled(false);
         s.Box->Handle()->setEnabled(true);
     },
     kHotColor, kHotTextColor, clWindowText},
};

} // namespace

TEST(TqcCustomEditStates, EachStateShowsTheColoursOfItsStyle) {
    for (const TStateCase& c : kStateCases) {
        TShownEditor scene;
        AssignStateColours(*scene.Edit);
        c.Bring(scene);
        const QImage shown = scene.Shown();
        EXPECT_EQ(shown.pixel(scene.Background), Rgb(c.Background)) << c.State;
        EXPECT_EQ(shown.pixel(scene.Text), Rgb(c.Text)) << c.State;
        EXPECT_EQ(shown.pixel(scene.Corner), Rgb(c.Corner)) << c.State;
    }
}

TEST(TqcCustomEditStates, StateStylesThatAssignNothingShowTheNormalPicture) {
    for (const TStateCase& c : kStateCases) {
        TShownEditor scene;
        const QImage normal = scene.Shown();
        ASSERT_EQ(normal.pixel(scene.Background), Rgb(clWindow));
        c.Bring(scene);
        EXPECT_EQ(scene.Shown(), normal) << c.State;
    }
}

TEST(TqcCustomEditStates, TheHotStyleShowsLaterChangesOfTheStyleItLeavesUnassigned) {
    TShownEditor scene;
    scene.Edit->StyleHot()->SetTextColor(kHotTextColor);
    scene.MouseOverEditor();
    scene.Edit->Style()->SetColor(clGreen);
    const QImage shown = scene.Shown();
    EXPECT_EQ(shown.pixel(scene.Background), Rgb(clGreen)) << "the style's new colour";
    EXPECT_EQ(shown.pixel(scene.Text), Rgb(kHotTextColor)) << "the hot style's own";
}

TEST(TqcCustomEditStates, ATransparentEditorShowsItsParentAroundContentAndBorder) {
    TShownEditor scene(false);
    TTestEdit& edit = *scene.Edit;
    edit.Style()->SetColor(clGreen);
    edit.Style()->SetTextColor(clRed);
    edit.SetTransparent(true);
    QImage shown = scene.Shown();
    EXPECT_EQ(shown.pixel(scene.Background), Rgb(kFormColor)) << "the parent, not the style";
    EXPECT_EQ(shown.pixel(scene.Text), Rgb(clRed)) << "the content still paints";
    EXPECT_EQ(shown.pixel(scene.Corner), Rgb(clWindowText)) << "the border still paints";

    edit.SetTransparent(false);
    shown = scene.Shown();
    EXPECT_EQ(shown.pixel(scene.Background), Rgb(clGreen));
}

TEST(TqcCustomEditStates, ParentColorShowsTheParentsColourUntilTheStyleTakesOne) {
    TShownEditor scene;
    TTestEdit& edit = *scene.Edit;
    const auto background = [&] { return scene.Shown().pixel(scene.Background); };
    EXPECT_FALSE(edit.ParentColor()) << "an editor's default";
    EXPECT_EQ(background(), Rgb(clWindow)) << "its own colour, not the parent's";

    edit.SetParentColor(true);
    EXPECT_EQ(background(), Rgb(kFormColor)) << "the parent's (the box's, which is the form's)";
    scene.Form.SetColor(clGreen);
    EXPECT_EQ(background(), Rgb(clGreen)) << "the parent's new colour";

    edit.Style()->SetColor(clRed);
    EXPECT_FALSE(edit.ParentColor()) << "the style's colour is the editor's own";
    EXPECT_EQ(background(), Rgb(clRed));
    scene.Form.SetColor(kFormColor);
    EXPECT_EQ(background(), Rgb(clRed));
}
