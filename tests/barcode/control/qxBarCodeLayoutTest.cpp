// The barcode control's settings and events as a form layout stores them, and the layout
// reader's errors for values that do not fit them. Also where a layout may nest objects: the
// barcode form holds every kind (barcode controls, a group box, a menu and its items).

#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutReader.h"
#include "platform/rtl/LayoutWriter.h"
#include "tests/barcode/control/BarCodeForm.h"

#include <gtest/gtest.h>

namespace {

// The form's layout with objects inside, as the writer writes a form that was not changed.
std::string FormLayout(const std::string& objects) {
    return R"(object BarCodeForm: TBarCodeForm
  Left = 0
  Top = 0
  ClientHeight = 240
  ClientWidth = 320
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 0
)" + objects +
           "end\n";
}

// Every setting away from its default and every event bound to a method of the form. (A colour
// of its own in Style would turn ParentColor off, as a control's own Color does.)
const std::string kEverything = FormLayout(R"(  object Code: TqxBarCode
    Left = 10
    Top = 20
    Hint = 'The key'
    Visible = False
    TabOrder = 0
    Text = 'HELLO'
    Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'
    Anchors = [akLeft, akTop, akRight]
    Constraints.MaxWidth = 400
    Constraints.MinHeight = 30
    DragCursor = crHandPoint
    DragKind = dkDock
    DragMode = dmAutomatic
    Enabled = False
    ParentColor = True
    ParentFont = False
    ParentShowHint = False
    PopupMenu = Menu
    ShowHint = True
    Style.BorderStyle = ebsNone
    StyleDisabled.Color = 12632256
    StyleHot.TextColor = clRed
    Transparent = True
    OnClick = CodeClick
    OnContextPopup = CodeContextPopup
    OnDblClick = CodeDblClick
    OnDragDrop = CodeDragDrop
    OnDragOver = CodeDragOver
    OnEditing = CodeEditing
    OnEndDock = CodeEndDock
    OnEndDrag = CodeEndDrag
    OnEnter = CodeEnter
    OnExit = CodeExit
    OnKeyDown = CodeKeyDown
    OnKeyPress = CodeKeyPress
    OnKeyUp = CodeKeyUp
    OnMouseDown = CodeMouseDown
    OnMouseEnter = CodeMouseEnter
    OnMouseLeave = CodeMouseLeave
    OnMouseMove = CodeMouseMove
    OnMouseUp = CodeMouseUp
    OnStartDock = CodeStartDock
    OnStartDrag = CodeStartDrag
  end
  object Menu: TPopupMenu
    object CopyItem: TMenuItem
      Caption = 'Copy'
      OnClick = CopyItemClick
    end
  end
)");

} // namespace

TEST(TqxBarCodeLayout, ALayoutThatSetsEverythingReadsAndWritesBackTheSameText) {
    TBarCodeForm form(nullptr);
    ReadLayout(form, kEverything);
    ASSERT_NE(form.Code, nullptr);
    EXPECT_EQ(form.Code->PopupMenu(), form.Menu);
    EXPECT_EQ(form.Code->Anchors(), (TAnchors{akLeft, akTop, akRight}));
    EXPECT_EQ(form.Code->Constraints()->MaxWidth(), 400);
    EXPECT_FALSE(form.Code->Enabled());
    EXPECT_EQ(form.Code->DragKind(), dkDock);
    EXPECT_EQ(WriteLayout(form), kEverything);
}

TEST(TqxBarCodeLayout, AFreshControlWritesNoneOfItsSettingsOrEvents) {
    TBarCodeForm form(nullptr);
    form.Code = new TqxBarCode(&form);
    form.Code->AfterConstruction();
    form.Code->SetParent(&form);
    EXPECT_EQ(WriteProperties(*form.Code), "Left = 0\n"
                                           "Top = 0\n"
                                           "TabOrder = 0\n"
                                           "Properties.BarCodeSymbologyClassName = "
                                           "'TqxBarCodeEAN13Symbology'\n");
}

TEST(TqxBarCodeLayout, AValueThatDoesNotFitIsTheReadersErrorWithItsLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"OnMouseDown = CodeClick",
         "Error reading Code.OnMouseDown: Method CodeClick does not fit the event's parameters"},
        {"OnClick = CodeMouseDown",
         "Error reading Code.OnClick: Method CodeMouseDown does not fit the event's parameters"},
        {"OnDragOver = CodeDragDrop",
         "Error reading Code.OnDragOver: Method CodeDragDrop does not fit the event's parameters"},
        {"Anchors = [akLeft, akMiddle]", "Error reading Code.Anchors: Invalid property value"},
        {"DragKind = dkFly", "Error reading Code.DragKind: Invalid property value"},
        {"DragCursor = crNowhere", "Error reading Code.DragCursor: Invalid property value"},
        {"Constraints.MinWidth = -1",
         "Error reading Code.Constraints.MinWidth: Invalid property value"},
        {"PopupMenu = Nowhere", "Error reading Code.PopupMenu: Component Nowhere does not exist"},
        {"PopupMenu = BarCodeForm",
         "Error reading Code.PopupMenu: Component BarCodeForm does not exist"},
        {"PopupMenu = CopyItem",
         "Error reading Code.PopupMenu: Component CopyItem is not a TPopupMenu"},
    };
    for (const Case& c : cases) {
        const std::string layout = std::string("object BarCodeForm: TBarCodeForm\n"
                                               "  object Code: TqxBarCode\n"
                                               "    ") +
                                   c.line +
                                   "\n"
                                   "  end\n"
                                   "  object Menu: TPopupMenu\n"
                                   "    object CopyItem: TMenuItem\n"
                                   "    end\n"
                                   "  end\n"
                                   "end\n";
        TBarCodeForm form(nullptr);
        try {
            ReadLayout(form, layout);
            ADD_FAILURE() << c.line << ": read without error";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message(), String(Utf8Decode(c.message)) + u" (line 3)") << c.line;
        }
        // Nothing of the refused value is applied.
        ASSERT_NE(form.Code, nullptr) << c.line;
        EXPECT_FALSE(form.Code->OnClick()) << c.line;
        EXPECT_FALSE(form.Code->OnMouseDown()) << c.line;
        EXPECT_FALSE(form.Code->OnDragOver()) << c.line;
        EXPECT_EQ(form.Code->Anchors(), (TAnchors{akLeft, akTop})) << c.line;
        EXPECT_EQ(form.Code->DragKind(), dkDrag) << c.line;
        EXPECT_EQ(form.Code->DragCursor(), crDrag) << c.line;
        EXPECT_EQ(form.Code->Constraints()->MinWidth(), 0) << c.line;
        EXPECT_EQ(form.Code->PopupMenu(), nullptr) << c.line;
    }
}

namespace {

std::string OneBarCode(const std::string& lines) {
    return "object BarCodeForm: TBarCodeForm\n"
           "  object Code: TqxBarCode\n" +
           lines +
           "  end\n"
           "end\n";
}

} // namespace

TEST(TqxBarCodeLayout, FollowingTheParentsColourDropsTheStylesOwnSoTheLayoutReadsBackTheSame) {
    TBarCodeForm form(nullptr);
    ReadLayout(form, OneBarCode("    Style.Color = clRed\n"
                                "    ParentColor = True\n"));
    EXPECT_TRUE(form.Code->ParentColor());
    EXPECT_EQ(form.Code->Style()->Color(), form.Color()) << "the parent's, not its own red";
    const std::string written = WriteLayout(form);
    EXPECT_EQ(written.find("Style.Color"), std::string::npos) << written;

    TBarCodeForm again(nullptr);
    ReadLayout(again, written);
    EXPECT_TRUE(again.Code->ParentColor());
    EXPECT_EQ(WriteLayout(again), written);
}

TEST(TqxBarCodeLayout, ATextThatALayoutSetsIsNoEditThatOnEditingCouldRefuse) {
    TBarCodeForm form(nullptr);
    form.AllowEditing = false;
    ReadLayout(form, OneBarCode("    OnEditing = CodeEditing\n"
                                "    Text = 'HELLO'\n"));
    EXPECT_EQ(form.Code->Text(), u"HELLO");
    EXPECT_TRUE(form.Log.empty()) << "no handler of the form runs while it is read";

    form.Code->SetText(u"LATER");
    EXPECT_EQ(form.Code->Text(), u"HELLO") << "once loaded, a text is an edit it may refuse";
    EXPECT_EQ(form.Log, std::vector<std::string>{"Code editing"});
}

// A control sits in a windowed control, a menu item in a menu or another item; an object nested
// anywhere else is refused at its line, before anything of it is read, and is freed at once.
TEST(TqxBarCodeLayout, AnObjectNestedWhereItCannotBePlacedIsTheReadersErrorWithItsLine) {
    struct Case {
        const char* layout;
        int kept; // the components read before the refused one
        const char16_t* message;
    } cases[] = {
        {R"(object BarCodeForm: TBarCodeForm
  object Menu: TPopupMenu
    object Bar: TqxBarCode
      Text = 'HELLO'
    end
  end
end
)",
         1, u"Bar cannot be placed in Menu (line 3)"},
        {R"(object BarCodeForm: TBarCodeForm
  object Menu: TPopupMenu
    object CopyItem: TMenuItem
      object Bar: TqxBarCode
      end
    end
  end
end
)",
         2, u"Bar cannot be placed in CopyItem (line 4)"},
        {R"(object BarCodeForm: TBarCodeForm
  object Menu: TPopupMenu
    object CopyItem: TMenuItem
      object Box: TGroupBox
        object Code: TqxBarCode
        end
      end
    end
  end
end
)",
         2, u"Box cannot be placed in CopyItem (line 4)"},
        {R"(object BarCodeForm: TBarCodeForm
  object Code: TqxBarCode
    object Item: TMenuItem
    end
  end
end
)",
         1, u"Item cannot be placed in Code (line 3)"},
        {R"(object BarCodeForm: TBarCodeForm
  object Site: TGroupBox
    object Item: TMenuItem
    end
  end
end
)",
         1, u"Item cannot be placed in Site (line 3)"},
        {R"(object BarCodeForm: TBarCodeForm
  object Item: TMenuItem
    Caption = 'Copy'
  end
end
)",
         0, u"Item cannot be placed in BarCodeForm (line 2)"},
    };
    for (const Case& c : cases) {
        TBarCodeForm form(nullptr);
        try {
            ReadLayout(form, c.layout);
            ADD_FAILURE() << "read without error:\n" << c.layout;
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message(), c.message) << c.layout;
        }
        EXPECT_EQ(form.ComponentCount(), c.kept) << c.layout;
    }
}

// A menu nested in a control belongs to the form, where the writer puts it; a barcode control is
// a windowed control and takes controls, another barcode control included.
TEST(TqxBarCodeLayout, ObjectsNestedWhereTheyFitReadAndWriteBackTheSameText) {
    struct Case {
        const char* what;
        std::string objects;
        std::string written; // as the writer gives the objects back; empty: unchanged
    } cases[] = {
        {"a menu in a barcode control", R"(  object Code: TqxBarCode
    Left = 0
    Top = 0
    TabOrder = 0
    Properties.BarCodeSymbologyClassName = 'TqxBarCodeEAN13Symbology'
    object Menu: TPopupMenu
      object CopyItem: TMenuItem
        Caption = 'Copy'
      end
    end
  end
)",
         R"(  object Code: TqxBarCode
    Left = 0
    Top = 0
    TabOrder = 0
    Properties.BarCodeSymbologyClassName = 'TqxBarCodeEAN13Symbology'
  end
  object Menu: TPopupMenu
    object CopyItem: TMenuItem
      Caption = 'Copy'
    end
  end
)"},
        {"a barcode control in another", R"(  object Code: TqxBarCode
    Left = 0
    Top = 0
    TabOrder = 0
    Properties.BarCodeSymbologyClassName = 'TqxBarCodeEAN13Symbology'
    object Target: TqxBarCode
      Left = 4
      Top = 6
      TabOrder = 0
      Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'
    end
  end
)",
         ""},
        {"a barcode control in a group box", R"(  object Site: TGroupBox
    Left = 0
    Top = 0
    Width = 185
    Height = 105
    TabOrder = 0
    object Code: TqxBarCode
      Left = 8
      Top = 16
      TabOrder = 0
      Properties.BarCodeSymbologyClassName = 'TqxBarCodeEAN13Symbology'
    end
  end
)",
         ""},
    };
    for (const Case& c : cases) {
        const std::string written = FormLayout(c.written.empty() ? c.objects : c.written);
        TBarCodeForm form(nullptr);
        ReadLayout(form, FormLayout(c.objects));
        EXPECT_EQ(WriteLayout(form), written) << c.what;
        TBarCodeForm again(nullptr);
        ReadLayout(again, written);
        EXPECT_EQ(WriteLayout(again), written) << c.what;
    }
}
