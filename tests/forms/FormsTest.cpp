#include "platform/forms/Forms.h"

#include "platform/forms/Button.h"
#include "platform/forms/Edit.h"
#include "platform/forms/GroupBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/Timer.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutWriter.h"
#include "platform/rtl/Published.h"
#include "platform/rtl/Resources.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Every stored value differs from its default, and the properties stand in the order that the
// writer gives them, so writing the form back must give this text again.
constexpr std::string_view kSampleLayout = R"(object SampleForm: TSampleForm
  Left = 0
  Top = 0
  Caption = 'Sample'
  ClientHeight = 200
  ClientWidth = 400
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Box: TGroupBox
    Left = 8
    Top = 8
    Width = 200
    Height = 100
    TabOrder = 0
    Caption = 'Group'
    object Note: TLabel
      Left = 4
      Top = 20
      Width = 50
      Height = 13
      AutoSize = False
      Caption = 'Note'
      Color = clRed
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clHighlight
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentColor = False
      ParentFont = False
    end
    object Field: TEdit
      Left = 60
      Top = 16
      Width = 120
      Height = 21
      TabOrder = 0
      Text = 'abc'
    end
    object Go: TButton
      Left = 60
      Top = 43
      Width = 73
      Height = 20
      TabOrder = 1
      Caption = '&Go'
      OnClick = GoClick
    end
  end
  object Ticker: TTimer
    Enabled = False
    Interval = 500
    OnTimer = GoClick
  end
end
)";

class TSampleForm : public TForm {
public:
    using TForm::TForm;
    void GoClick(TObject* sender) { Clicked.push_back(sender); }

    TGroupBox* Box = nullptr;
    TLabel* Note = nullptr;
    TEdit* Field = nullptr;
    TButton* Go = nullptr;
    TTimer* Ticker = nullptr;
    std::vector<TObject*> Clicked;
};

// The same layout at twice the resolution, once scaled and once not.
class TScaledForm : public TForm {
public:
    using TForm::TForm;
    TLabel* Note = nullptr;
};

class TUnscaledForm : public TScaledForm {
public:
    using TScaledForm::TScaledForm;
};

constexpr std::string_view kScaledLayout = R"(object ScaledForm: TScaledForm
  ClientHeight = 200
  ClientWidth = 400
  Font.Height = -22
  PixelsPerInch = 192
  object Note: TLabel
    Left = 20
    Top = 40
    Width = 100
    Height = 60
    AutoSize = False
  end
end
)";

constexpr std::string_view kUnscaledLayout = R"(object UnscaledForm: TUnscaledForm
  ClientHeight = 200
  ClientWidth = 400
  PixelsPerInch = 192
  Scaled = False
  object Note: TLabel
    Left = 20
    Top = 40
    Width = 100
    Height = 60
    AutoSize = False
  end
end
)";

class TBrokenTimer : public TTimer {
public:
    explicit TBrokenTimer(TComponent* owner)
        : TTimer(owner) {
        throw Exception(u"-1: cannot create");
    }
};

// Its layout names a class that fails in its constructor.
class TFailingForm : public TForm {
public:
    using TForm::TForm;
    TBrokenTimer* Broken = nullptr;
};

class TNoLayoutForm : public TForm {
public:
    using TForm::TForm;
};

const bool kRegistered = [] {
    TPublished<TSampleForm>()
        .Field(u"Box", &TSampleForm::Box)
        .Field(u"Note", &TSampleForm::Note)
        .Field(u"Field", &TSampleForm::Field)
        .Field(u"Go", &TSampleForm::Go)
        .Field(u"Ticker", &TSampleForm::Ticker)
        .Method(u"GoClick", &TSampleForm::GoClick)
        .Register();
    TPublished<TScaledForm>().Field(u"Note", &TScaledForm::Note).Register();
    TPublished<TFailingForm>().Field(u"Broken", &TFailingForm::Broken).Register();
    RegisterResource(u"TSAMPLEFORM", kSampleLayout);
    RegisterResource(u"TSCALEDFORM", kScaledLayout);
    RegisterResource(u"TUNSCALEDFORM", kUnscaledLayout);
    RegisterResource(u"TFAILINGFORM", "object FailingForm: TFailingForm\n"
                                      "  object Broken: TBrokenTimer\n  end\nend\n");
    return true;
}();

} // namespace

TEST(TForm, ReadsItsLayoutAndWritesItBackUnchanged) {
    TApplication application(nullptr);
    TSampleForm* form = nullptr;
    application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(application.MainForm(), form);

    EXPECT_EQ(form->Handle()->windowTitle(), QStringLiteral("Sample"));
    EXPECT_EQ(form->Handle()->size(), QSize(400, 200));
    EXPECT_FALSE(form->Handle()->isVisible()) << "shown by Run, not by creation";
    ASSERT_NE(form->Note, nullptr);
    EXPECT_EQ(form->Note->Parent(), form->Box);
    EXPECT_EQ(form->Note->Handle()->parentWidget(), form->Box->Handle());
    EXPECT_EQ(form->Field->Text(), u"abc");
    EXPECT_TRUE(form->Field->ParentFont()) << "takes the group box's font";
    EXPECT_EQ(form->Field->Font()->Name(), u"Tahoma");
    EXPECT_FALSE(form->Ticker->Enabled());
    form->Go->Click();
    EXPECT_EQ(form->Clicked, std::vector<TObject*>{form->Go});

    EXPECT_EQ(WriteLayout(*form), kSampleLayout);
}

TEST(TForm, ScalesFromTheLayoutsResolutionToTheScreens) {
    TScaledForm scaled(nullptr);
    scaled.AfterConstruction();
    EXPECT_EQ(scaled.ClientWidth(), 200);
    EXPECT_EQ(scaled.ClientHeight(), 100);
    EXPECT_EQ(scaled.Font()->Height(), -11);
    EXPECT_EQ(scaled.PixelsPerInch(), 96);
    EXPECT_EQ(scaled.Note->Handle()->geometry(), QRect(10, 20, 50, 30));
    EXPECT_EQ(scaled.Note->Font()->Height(), -11) << "follows the form's scaled font";

    TUnscaledForm unscaled(nullptr);
    unscaled.AfterConstruction();
    EXPECT_EQ(unscaled.ClientWidth(), 400);
    EXPECT_EQ(unscaled.Note->Handle()->geometry(), QRect(20, 40, 100, 60));
}

TEST(TApplication, AFailedCreationPassesTheErrorOnAndClearsTheReference) {
    TApplication application(nullptr);
    TFailingForm* form = reinterpret_cast<TFailingForm*>(&application); // anything but nullptr
    try {
        application.CreateForm(form);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"-1: cannot create");
    }
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_EQ(application.ComponentCount(), 0);
}

TEST(TForm, ADerivedFormWithoutALayoutCannotBeCreated) {
    TApplication application(nullptr);
    TNoLayoutForm* form = nullptr;
    try {
        application.CreateForm(form);
        FAIL() << "no exception";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), u"Resource TNOLAYOUTFORM not found");
    }
}

TEST(TScreen, TheHourglassOverridesEveryWindowsCursorUntilTheDefaultReturns) {
    Screen->SetCursor(crHourGlass);
    Screen->SetCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}
