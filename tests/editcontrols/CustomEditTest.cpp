/*
 * Tests the base editor through TTestEdit placed on a form. The checks cover the parts made at
 * creation, how the view info follows bounds, style and properties, and automatic sizing once a
 * window exists. They also cover how edit values are stored and whether OnEditing may refuse them,
 * plus scaling, painting, copy messages and key translation. TTestEditViewData::Calculated is a
 * static counter shared by every test, so tests compare it with a value read just before the step.
 */
#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "tests/editcontrols/TestEdit.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A form with a test editor on it, made as a layout makes it.
struct TEditOnForm {
    // Form is declared before Edit, so it is fully built before NewTestEdit receives its address.
    explicit TEditOnForm(bool isInplace = false)
        : Edit(NewTestEdit(&Form, isInplace)) {
        Edit->SetParent(&Form);
        Edit->SetBounds(8, 8, 100, 50);
    }
    TForm Form{nullptr};
    TTestEdit* Edit;
};

} // namespace

// Both kinds are checked because automatic sizing starts as the opposite of IsInplace.
TEST(TqcCustomEdit, InitializeMakesTheEditorsPartsAndANullValue) {
    for (const bool isInplace : {false, true}) {
        TEditOnForm test(isInplace);
        TTestEdit& edit = *test.Edit;
        ASSERT_NE(edit.Properties(), nullptr);
        EXPECT_EQ(edit.Properties()->ClassName(), u"TTestEditProperties");
        EXPECT_EQ(edit.Properties()->Owner(), &edit);
        EXPECT_EQ(edit.ActiveProperties(), edit.Properties());
        EXPECT_EQ(edit.ViewInfo()->ClassName(), u"TTestEditViewInfo") << "of the properties' class";
        EXPECT_TRUE(edit.EditValue().IsNull());
        EXPECT_EQ(edit.IsInplace(), isInplace);
        EXPECT_EQ(edit.AutoSize(), !isInplace) << "automatic sizing is for standalone editors";
        EXPECT_EQ(edit.Handle()->focusPolicy(), Qt::StrongFocus) << "the base editor takes focus";
    }
}

TEST(TqcCustomEdit, TheViewInfoFollowsBoundsStyleAndProperties) {
    TEditOnForm test;
    TTestEdit& edit = *test.Edit;
    // The form position 8,8 is not applied, and the client rect is inset by a one-pixel border on
    // each side.
    EXPECT_EQ(edit.ViewInfo()->Bounds, (TRect{0, 0, 100, 50})) << "in the editor's coordinates";
    EXPECT_EQ(edit.ViewInfo()->ClientRect, (TRect{1, 1, 99, 49}));
    edit.Style()->SetColor(clRed);
    EXPECT_EQ(edit.ViewInfo()->BackgroundColor, clRed);
    const int before = TTestEditViewData::Calculated;
    edit.Properties()->Changed();
    EXPECT_GT(TTestEditViewData::Calculated, before) << "recalculated, window or not";
}

// Changed before a window exists leaves the size alone; after Show, height is 20 content + 2
// border = 22. Width follows content only when WidthAllowed is set: {60, 30} gives 62 x 32.
// Turning automatic sizing off freezes the size.
TEST(TqcCustomEdit, AutoSizeTakesTheContentPlusBorderOnceTheWindowExists) {
    TEditOnForm test;
    TTestEdit& edit = *test.Edit;
    edit.Properties()->Changed();
    EXPECT_EQ(edit.Height(), 50) << "no window yet";
    test.Form.Show();
    EXPECT_EQ(edit.Height(), 22) << "content 20 and a border of 1 above and below";
    EXPECT_EQ(edit.Width(), 100) << "the base editor does not size its width";
    EXPECT_EQ(edit.ViewInfo()->Bounds, (TRect{0, 0, 100, 22}));

    edit.WidthAllowed = true;
    edit.Properties()->Content = {60, 30};
    edit.Properties()->Changed();
    EXPECT_EQ(edit.Width(), 62);
    EXPECT_EQ(edit.Height(), 32);
    EXPECT_EQ(edit.Left(), 8) << "the position stays";

    edit.SetAutoSize(false);
    edit.Properties()->Content = {10, 10};
    edit.Properties()->Changed();
    EXPECT_EQ(edit.Width(), 62);
}

// An in-place editor ignores AutoSize even when set, so Changed leaves its height at 50.
TEST(TqcCustomEdit, AnInplaceEditorKeepsItsSize) {
    TEditOnForm test(true);
    test.Form.Show();
    test.Edit->SetAutoSize(true);
    test.Edit->Properties()->Changed();
    EXPECT_EQ(test.Edit->Height(), 50);
}

// Each SetEditValue fires OnEditValueChanged, and a Null value is stored as Null.
TEST(TqcCustomEdit, EditValueEndsInStoreEditValue) {
    TEditOnForm test;
    int changes = 0;
    test.Edit->SetOnEditValueChanged([&](TObject*) { ++changes; });
    test.Edit->SetEditValue(Variant(u"abc"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(VarToStr(test.Edit->EditValue()), u"abc");
    test.Edit->SetEditValue(Variant::Null());
    EXPECT_TRUE(test.Edit->EditValue().IsNull());
}

// ChangeScale(2, 1) passes the factor to the properties, and view data created later carries the
// editor's factor and a link back to it.
TEST(TqcCustomEdit, ChangeScaleRescalesTheEditorAndItsProperties) {
    TEditOnForm test;
    test.Edit->ChangeScale(2, 1);
    EXPECT_EQ(test.Edit->ScaleFactor().Numerator(), 2);
    EXPECT_EQ(test.Edit->Properties()->ScaleFactor().Numerator(), 2);
    const auto viewData = test.Edit->CreateViewData();
    EXPECT_EQ(viewData->ScaleFactor(), test.Edit->ScaleFactor());
    EXPECT_EQ(viewData->Edit(), test.Edit);
}

// Pixel 5,5 lies inside the one-pixel border, so it shows the style's background colour; clGreen
// reads as 0,128,0.
TEST(TqcCustomEdit, TheWindowShowsTheViewInfo) {
    TEditOnForm test;
    test.Edit->Style()->SetColor(clGreen);
    test.Form.Show();
    const QImage shown = test.Edit->Handle()->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 128, 0)) << "the background";
}

// The second send has no assertion; it only has to be ignored by a control that is not a custom
// editor.
TEST(TqcCustomEdit, ACopyRequestOfTheWindowCopies) {
    TEditOnForm test;
    SendCopyMessage(*test.Edit);
    EXPECT_EQ(test.Edit->Copies, 1);
    TEdit other(&test.Form);
    SendCopyMessage(other); // any other control ignores it
}

// Ctrl+C arrives as 'C' − '@' = 3 and X without Shift as 'x'. After the handler rewrites Y to '#',
// the recorded key is '#'. Shift alone yields no character.
TEST(TqcCustomEdit, TypedCharactersReachKeyPressCtrlLettersAsControlCharacters) {
    TEditOnForm test(true);
    QWidget* window = test.Edit->Handle();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_X);
    test.Edit->SetOnKeyPress([](TObject*, char16_t& key) { key = u'#'; });
    QTest::keyClick(window, Qt::Key_Y);
    QTest::keyClick(window, Qt::Key_Shift); // types nothing
    EXPECT_EQ(test.Edit->Keys, (std::vector<char16_t>{u'\x03', u'x', u'#'}));
}

// SetInternalEditValue asks OnEditing with CanEdit starting true. Only a value that is allowed is
// stored, raises OnEditValueChanged and recalculates the view; a refusal keeps "old" with no
// event.
TEST(TqcCustomEdit, OnEditingDecidesWhetherEditingChangesTheValue) {
    struct TCase {
        const char* Handler;
        std::function<void(TObject*, bool&)> OnEditing;
        bool Stored;
    };
    const TCase cases[] = {
        {"none", nullptr, true},
        {"allows", [](TObject*, bool&) {}, true},
        {"refuses", [](TObject*, bool& canEdit) { canEdit = false; }, false},
    };
    for (const TCase& c : cases) {
        TEditOnForm test;
        TTestEdit& edit = *test.Edit;
        edit.SetEditValue(Variant(u"old"));
        int asked = 0;
        bool offered = false;
        if (c.OnEditing)
            edit.SetOnEditing([&](TObject* sender, bool& canEdit) {
                EXPECT_EQ(sender, &edit) << c.Handler;
                ++asked;
                offered = canEdit;
                c.OnEditing(sender, canEdit);
            });
        int changes = 0;
        edit.SetOnEditValueChanged([&](TObject*) { ++changes; });
        const int calculated = TTestEditViewData::Calculated;

        edit.SetInternalEditValue(Variant(u"new"));
        EXPECT_EQ(asked, c.OnEditing ? 1 : 0) << c.Handler;
        EXPECT_EQ(offered, c.OnEditing != nullptr) << c.Handler << ": asked with CanEdit True";
        EXPECT_EQ(VarToStr(edit.EditValue()), c.Stored ? u"new" : u"old") << c.Handler;
        EXPECT_EQ(changes, c.Stored ? 1 : 0) << c.Handler;
        EXPECT_EQ(TTestEditViewData::Calculated > calculated, c.Stored)
            << c.Handler << ": the view is refreshed only for a stored value";
    }
}

// SetEditValue bypasses OnEditing, so even a handler that always refuses is never asked.
TEST(TqcCustomEdit, SetEditValueStoresWithoutAskingOnEditing) {
    TEditOnForm test;
    int asked = 0;
    test.Edit->SetOnEditing([&](TObject*, bool& canEdit) {
        ++asked;
        canEdit = false;
    });
    test.Edit->SetEditValue(Variant(u"set"));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(VarToStr(test.Edit->EditValue()), u"set");
}
