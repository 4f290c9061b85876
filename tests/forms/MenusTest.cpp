#include "platform/forms/Menus.h"

#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Label.h"
#include "platform/rtl/LayoutWriter.h"
#include "platform/rtl/Published.h"
#include "platform/rtl/Resources.h"
#include "tests/support/CpuTime.h"
#include "tests/support/InputSupport.h"
#include "tests/support/MessageLoopMarks.h"
#include "tests/support/TimingBound.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QMenu* ShownMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TMenuItem* AddItem(TMenuItem& holder, const char16_t* caption) {
    auto* item = new TMenuItem(nullptr);
    item->SetCaption(caption);
    holder.Add(item);
    return item;
}

// Chooses action in the menu shown with the mouse.
void Choose(QMenu& menu, QAction& action) {
    const QPoint at = menu.actionGeometry(&action).center();
    QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
}

// An edit field with a pop-up menu on a shown, active form; the edit field has the focus.
class PopupMenus : public testing::Test {
protected:
    void SetUp() override {
        Edit->SetParent(&Form);
        Edit->SetBounds(30, 20, 120, 21);
        Edit->SetPopupMenu(Menu);
        Copy = AddItem(*Menu->Items(), u"&Copy");
        ASSERT_TRUE(ShowActive(Form));
        Edit->Handle()->setFocus();
    }

    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    TForm Form{nullptr};
    TEdit* Edit = new TEdit(&Form);
    TPopupMenu* Menu = new TPopupMenu(&Form);
    TMenuItem* Copy = nullptr;
};

} // namespace

TEST_F(PopupMenus, ARightClickShowsTheItemsAsTheyAreAndChoosingOneClicksIt) {
    AddItem(*Menu->Items(), u"-");
    AddItem(*Menu->Items(), u"Paste")->SetEnabled(false);
    AddItem(*Menu->Items(), u"Wrap")->SetChecked(true);
    AddItem(*Menu->Items(), u"Secret")->SetVisible(false);
    AddItem(*AddItem(*Menu->Items(), u"More"), u"Deeper");
    std::vector<TObject*> clicked;
    Copy->SetOnClick([&](TObject* sender) { clicked.push_back(sender); });

    MouseClick(*Edit, Qt::RightButton, {7, 9});
    QMenu* shown = ShownMenu();
    ASSERT_NE(shown, nullptr);
    const TPoint at = Edit->ClientToScreen({7, 9});
    EXPECT_EQ(shown->pos(), QPoint(at.X, at.Y)) << "at the mouse";
    struct Expected {
        QString text;
        bool separator, enabled, checked, visible, submenu;
    } expected[] = {
        {"&Copy", false, true, false, true, false},    {"", true, true, false, true, false},
        {"Paste", false, false, false, true, false},   {"Wrap", false, true, true, true, false},
        {"Secret", false, false, false, false, false}, // Qt disables what it hides
        {"More", false, true, false, true, true},
    };
    const QList<QAction*> actions = shown->actions();
    ASSERT_EQ(actions.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QAction& action = *actions[i];
        const Expected& e = expected[i];
        EXPECT_EQ(action.text(), e.text) << i;
        EXPECT_EQ(action.isSeparator(), e.separator) << i;
        EXPECT_EQ(action.isEnabled(), e.enabled) << i;
        EXPECT_EQ(action.isChecked(), e.checked) << i;
        EXPECT_EQ(action.isVisible(), e.visible) << i;
        EXPECT_EQ(action.menu() != nullptr, e.submenu) << i;
    }
    ASSERT_NE(actions[5]->menu(), nullptr);
    EXPECT_EQ(actions[5]->menu()->actions().at(0)->text(), QStringLiteral("Deeper"));

    Choose(*shown, *actions[0]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !clicked.empty(); }, kEventuallyMs));
    EXPECT_EQ(clicked, std::vector<TObject*>{Copy});
    EXPECT_EQ(ShownMenu(), nullptr) << "closed once chosen";
}

TEST_F(PopupMenus, OnContextPopupComesFirstAndHandledKeepsTheMenuBack) {
    for (const bool handled : {false, true}) {
        std::vector<TPoint> asked;
        Edit->SetOnContextPopup([&](TObject* sender, TPoint mousePos, bool& setHandled) {
            EXPECT_EQ(sender, Edit);
            EXPECT_FALSE(setHandled);
            asked.push_back(mousePos);
            setHandled = handled;
        });
        MouseClick(*Edit, Qt::RightButton, {7, 9});
        EXPECT_EQ(asked, (std::vector<TPoint>{{7, 9}})) << handled;
        EXPECT_EQ(ShownMenu() != nullptr, !handled);
        TearDown();
    }
}

// The menu key reaches Qt as a context-menu request, which the test sends as Qt would;
// Shift+F10 is Windows' other key for it.
TEST_F(PopupMenus, TheKeyboardAsksAtMinusOneAndTheMenuOpensAtTheTopLeftCorner) {
    const std::function<void()> requests[] = {
        [this] {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(40, 3),
                                      Edit->Handle()->mapToGlobal(QPoint(40, 3)));
            QApplication::sendEvent(Edit->Handle(), &request);
        },
        [this] { QTest::keyClick(Edit->Handle(), Qt::Key_F10, Qt::ShiftModifier); },
    };
    for (const auto& request : requests) {
        std::vector<TPoint> asked;
        Edit->SetOnContextPopup(
            [&](TObject*, TPoint mousePos, bool&) { asked.push_back(mousePos); });
        request();
        EXPECT_EQ(asked, (std::vector<TPoint>{{-1, -1}}));
        ASSERT_NE(ShownMenu(), nullptr);
        const TPoint corner = Edit->ClientToScreen({});
        EXPECT_EQ(ShownMenu()->pos(), QPoint(corner.X, corner.Y));
        TearDown();
    }
}

TEST_F(PopupMenus, WithoutAutoPopupTheEditFieldsOwnMenuShows) {
    Menu->SetAutoPopup(false);
    MouseClick(*Edit, Qt::RightButton, {7, 9});
    ASSERT_NE(ShownMenu(), nullptr);
    EXPECT_NE(ShownMenu()->actions().at(0)->text(), QStringLiteral("&Copy"))
        << "the edit field's standard menu";
}

TEST_F(PopupMenus, AFreedMenuLeavesNoPointerBehindWhileShownOrNot) {
    MouseClick(*Edit, Qt::RightButton, {7, 9});
    ASSERT_NE(ShownMenu(), nullptr);
    delete Menu;
    EXPECT_EQ(Edit->PopupMenu(), nullptr);
    EXPECT_EQ(ShownMenu(), nullptr) << "its Qt menu went with it";

    auto* label = new TLabel(&Form);
    auto* shared = new TPopupMenu(&Form);
    label->SetPopupMenu(shared);
    Edit->SetPopupMenu(shared);
    delete label; // the control first, now
    delete shared;
    EXPECT_EQ(Edit->PopupMenu(), nullptr);
}

TEST_F(PopupMenus, AnItemsHandlerMayFreeTheMenuAndAFreedItemIsNeverClicked) {
    auto* paste = AddItem(*Menu->Items(), u"Paste");
    bool pasted = false;
    paste->SetOnClick([&](TObject*) { pasted = true; });
    Copy->SetOnClick([this](TObject*) { delete Menu; });

    MouseClick(*Edit, Qt::RightButton, {7, 9});
    ASSERT_NE(ShownMenu(), nullptr);
    delete paste;
    EXPECT_EQ(ShownMenu(), nullptr) << "the Qt menu went with the item";

    MouseClick(*Edit, Qt::RightButton, {7, 9});
    ASSERT_NE(ShownMenu(), nullptr);
    ASSERT_EQ(ShownMenu()->actions().size(), 1);
    Choose(*ShownMenu(), *ShownMenu()->actions().at(0));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Edit->PopupMenu() == nullptr; }, kEventuallyMs));
    EXPECT_FALSE(pasted);
}

TEST(TMenuItem, TakesAnItemIntoOnePlaceOnly) {
    TPopupMenu menu(nullptr);
    TMenuItem* top = AddItem(*menu.Items(), u"Top");
    TMenuItem* inner = AddItem(*top, u"Inner");
    TMenuItem loose(nullptr);
    const std::function<void()> refused[] = {
        [&] { menu.Items()->Add(inner); },     // in a menu already
        [&] { inner->Add(top); },              // would hold its own parent
        [&] { inner->Add(inner); },            // would hold itself
        [&] { top->Add(menu.Items()); },       // a menu's own holder
        [&] { menu.Items()->Remove(&loose); }, // not among the items
    };
    for (const auto& attempt : refused)
        EXPECT_THROW(attempt(), EMenuError);
    top->Remove(inner);
    EXPECT_EQ(inner->Parent(), nullptr);
    EXPECT_EQ(top->Count(), 0);
    menu.Items()->Add(inner);
    EXPECT_EQ(menu.Items()->Items(1), inner);
    delete inner;
}

namespace {

// Every stored value differs from its default, in the order that the writer gives, so writing
// the form back gives this text again.
constexpr std::string_view kMenuLayout = R"(object MenuForm: TMenuForm
  Left = 0
  Top = 0
  ClientHeight = 120
  ClientWidth = 200
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Note: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    Hint = 'Right-click for the menu'
    AutoSize = False
    Caption = 'Code'
  end
  object PopupMenu1: TPopupMenu
    AutoPopup = False
    object Copy1: TMenuItem
      Caption = '&Copy'
      OnClick = Copy1Click
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object More1: TMenuItem
      Caption = 'More'
      Checked = True
      Enabled = False
      Visible = False
      object Deeper1: TMenuItem
        Caption = 'Deeper'
        OnClick = Copy1Click
      end
    end
  end
end
)";

class TMenuForm : public TForm {
public:
    using TForm::TForm;
    void Copy1Click(TObject* sender) { Clicked.push_back(sender); }

    TLabel* Note = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Copy1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* More1 = nullptr;
    TMenuItem* Deeper1 = nullptr;
    std::vector<TObject*> Clicked;
};

const bool kRegistered = [] {
    TPublished<TMenuForm>()
        .Field(u"Note", &TMenuForm::Note)
        .Field(u"PopupMenu1", &TMenuForm::PopupMenu1)
        .Field(u"Copy1", &TMenuForm::Copy1)
        .Field(u"N1", &TMenuForm::N1)
        .Field(u"More1", &TMenuForm::More1)
        .Field(u"Deeper1", &TMenuForm::Deeper1)
        .Method(u"Copy1Click", &TMenuForm::Copy1Click)
        .Register();
    RegisterResource(u"TMENUFORM", kMenuLayout);
    return true;
}();

} // namespace

TEST(TPopupMenu, ALayoutNestsItsItemsAndWritesThemBackUnchanged) {
    TMenuForm form(nullptr);
    form.AfterConstruction();
    ASSERT_NE(form.Deeper1, nullptr);
    EXPECT_EQ(form.PopupMenu1->Items()->Count(), 3);
    EXPECT_EQ(form.Copy1->Parent(), form.PopupMenu1->Items());
    EXPECT_EQ(form.N1->Parent(), form.PopupMenu1->Items());
    EXPECT_TRUE(form.N1->IsLine());
    EXPECT_EQ(form.Deeper1->Parent(), form.More1);
    EXPECT_EQ(form.Note->Hint(), u"Right-click for the menu");
    form.Copy1->Click();
    form.Deeper1->Click();
    EXPECT_EQ(form.Clicked, (std::vector<TObject*>{form.Copy1, form.Deeper1}));

    EXPECT_EQ(WriteLayout(form), kMenuLayout);
}

// Items leave their menu last first when it is freed, each in constant time. So the same number of
// items is freed as fast from a few large menus as from many small ones, where searching each item
// from the front made the large menus many times slower, as each search grows with the menu. Both
// sides take the same 131,072 items, in 1,024 menus of 128 and in 4 of 32,768, and free them last
// first, so that the heap and the caches treat them alike; the sides are timed in turns, the least
// of the tries each. The sanitizer build, which bounds no time, frees an eighth as many items
// through the same code.
TEST(TPopupMenu, FreesAMenuOfManyItemsInLinearTime) {
    constexpr int kItems = kOptimisedBuild ? 1 << 17 : 1 << 14;
    const auto freeing = [](int menus) {
        std::vector<std::unique_ptr<TPopupMenu>> freed;
        for (int m = 0; m < menus; ++m) {
            freed.push_back(std::make_unique<TPopupMenu>(nullptr));
            for (int i = 0; i < kItems / menus; ++i)
                freed.back()->Items()->Add(new TMenuItem(nullptr));
        }
        return CpuTimeOf([&freed] { FreeLastFirst(freed); });
    };
    const auto [small, large] = LeastOf(
        kTimedTries, [&] { return freeing(1024); }, [&] { return freeing(4); });
    EXPECT_TRUE(BelowTimeBound(large / small, 6))
        << "processor seconds to free " << kItems << " items from 4 menus: " << large.count()
        << ", from 1,024 menus: " << small.count();
}
