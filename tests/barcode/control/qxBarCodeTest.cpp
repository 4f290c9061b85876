/*
 * Tests the barcode control: standalone and inplace defaults, automatic sizing once its window
 * exists, and painting into bitmaps at every rotation with a QR Code read back from the pixels. It
 * also covers the error messages painted instead of a symbol, copying to the clipboard by Ctrl+C,
 * by KeyPress and by the copy message, editor registration, and reading and writing form layouts.
 * TBarCodeOnForm makes the control through its two-argument metaclass constructor on a form that
 * stays hidden until a test shows it. TRecordingBarCode records the user-action count seen inside
 * CopyToClipboard and can throw after copying, to show that the count comes back down. Tests that
 * read layouts call qxBarCodeStartup first and qxBarCodeShutdown at their end.
 */
#include "barcode/control/qxBarCode.h"

#include "barcode/qrcode/QRCodeSymbology.h"
#include "platform/editcontrols/EditPropertiesRegistry.h"
#include "platform/forms/Forms.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutReader.h"
#include "platform/rtl/LayoutWriter.h"
#include "tests/support/BitmapLuminance.h"
#include "tests/support/Ink.h"
#include "tests/support/QRCodeReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Used wherever a test reads the symbol back; the decoded bytes are compared with this text's
// UTF-8 encoding.
const String kKeyUri = u"otpauth://totp/quorlix?secret=JBFHX9CSUMMI2IFV";

// A barcode control that records what its copy operation sees.
class TRecordingBarCode : public TqxBarCode {
public:
    using TqxBarCode::KeyPress;
    using TqxBarCode::TqxBarCode;
    // Exposes the protected counter so the tests can check it after a copy.
    int UserActionCount() const { return FUserActionCount; }

    // The count is recorded before the base copy, so it shows the value during the copy. The throw
    // comes after a completed copy and exercises the failure path of KeyPress.
    void CopyToClipboard() override {
        CountsSeen.push_back(FUserActionCount);
        TqxBarCode::CopyToClipboard();
        if (FailToCopy)
            throw Exception(u"the clipboard is locked");
    }
    std::vector<int> CountsSeen;
    bool FailToCopy = false;
};

// A form with a QR Code barcode control on it, made as the form layout makes it.
template <class TControlClass = TqxBarCode> struct TBarCodeOnForm {
    // With isInplace set, the control becomes an inplace editor. A QR Code at module width 3
    // without its text gives the sizes the tests work out: 27 modules * 3 + 2 border pixels = 83.
    explicit TBarCodeOnForm(bool isInplace = false)
        : BarCode(static_cast<TControlClass*>(
              MetaClassOf<TControlClass, TqcCustomEdit, TComponent*, bool>()
                  ->Create(&Form, isInplace)
                  .release())) {
        BarCode->SetParent(&Form);
        BarCode->SetBounds(16, 16, 230, 100);
        BarCode->Properties()->SetBarCodeSymbologyClassName(u"TqxBarCodeQRCodeSymbology");
        BarCode->Properties()->SetModuleWidth(3);
        BarCode->Properties()->SetShowText(false);
    }
    TForm Form{nullptr};
    TControlClass* BarCode;
};

// BitmapLuminance yields one byte per pixel, which is the packed layout ReadQRCode takes.
std::optional<TDecodedQRCode> ReadBitmap(TBitmap& bitmap) {
    const std::vector<std::uint8_t> pixels = BitmapLuminance(bitmap);
    return ReadQRCode(pixels.data(), bitmap.Width(), bitmap.Height());
}

// Empties the clipboard, so any image found there afterwards came from the control.
QImage ClearedClipboard() {
    QGuiApplication::clipboard()->clear();
    return QGuiApplication::clipboard()->image();
}

} // namespace

TEST(TqxBarCode, AStandaloneControlStartsEmptyAt230By100WithAutomaticSize) {
    TForm form(nullptr);
    // Created with the one-argument constructor, which makes a standalone control rather than an
    // inplace editor.
    auto* barCode =
        static_cast<TqxBarCode*>(ComponentClassOf<TqxBarCode>()->Create(&form).release());
    EXPECT_EQ(barCode->Text(), u"");
    EXPECT_FALSE(barCode->EditValue().IsNull()) << "an empty text, not Null";
    EXPECT_EQ(barCode->Width(), 230);
    EXPECT_EQ(barCode->Height(), 100);
    EXPECT_TRUE(barCode->AutoSize());
    EXPECT_FALSE(barCode->IsInplace());
    EXPECT_FALSE(barCode->CanFocus());
    EXPECT_EQ(barCode->Handle()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(barCode->Properties()->ClassName(), u"TqxBarCodeProperties");
    EXPECT_EQ(barCode->ActiveProperties(), barCode->Properties());
    EXPECT_EQ(barCode->ViewInfo()->Value, Variant(u""));
}

TEST(TqxBarCode, AnInplaceEditorTakesTheFocusAndKeepsItsSize) {
    TBarCodeOnForm<> test(true);
    EXPECT_TRUE(test.BarCode->CanFocus());
    EXPECT_TRUE(test.BarCode->AutoSize()) << "the two-argument constructor turns it on";
    test.Form.Show();
    // The form is shown before the text is set, so a standalone control would resize here; the
    // inplace editor keeps 230.
    test.BarCode->SetText(kKeyUri);
    EXPECT_EQ(test.BarCode->Width(), 230) << "automatic size is for standalone controls";
}

TEST(TqxBarCode, TheTextTakesItsSymbolsSizeOnceTheWindowExists) {
    TBarCodeOnForm<> test;
    TqxBarCode& barCode = *test.BarCode;
    int stored = 0;
    // Counts edit-value notifications. Both SetText calls below notify, even though the second
    // repeats the same text.
    barCode.SetOnEditValueChanged([&](TObject*) { ++stored; });
    barCode.SetText(u"hello");
    EXPECT_EQ(barCode.Text(), u"hello");
    EXPECT_EQ(barCode.Width(), 230) << "no window yet";

    test.Form.Show();
    // "hello" fits version 1 (21 modules) at level M; a quiet zone of 3 modules on every side
    // makes 27 modules of 3 pixels, and the border adds a pixel on every side.
    EXPECT_EQ(barCode.Width(), 83);
    EXPECT_EQ(barCode.Height(), 83);
    // The client rectangle is the 81 pixels inside the 1-pixel border: from 1 to 82 on each axis.
    EXPECT_EQ(barCode.ViewInfo()->ClientRect, (TRect{1, 1, 82, 82}));
    EXPECT_EQ(barCode.Left(), 16);

    // The bounds are shrunk to 40 by 40 first, so the 83 that follows proves that setting the same
    // text sized the control again.
    barCode.SetBounds(16, 16, 40, 40);
    barCode.SetText(u"hello");
    EXPECT_EQ(barCode.Width(), 83) << "refreshed although the text is the same";
    EXPECT_EQ(stored, 2);

    barCode.Properties()->SetRotationAngle(raPlus90);
    barCode.Properties()->SetModuleWidth(4);
    // The symbol is square, so turning it keeps it square: 27 modules * 4 + 2 = 110.
    EXPECT_EQ(barCode.Width(), 110) << "a change of the properties resizes the control";
}

TEST(TqxBarCode, ThePropertiesWriterCopiesIntoTheControlsOwnProperties) {
    TBarCodeOnForm<> test;
    test.Form.Show();
    test.BarCode->SetText(u"hello");
    TqxBarCodeProperties* own = test.BarCode->Properties();
    TqxBarCodeProperties other(nullptr);
    other.SetBarCodeSymbologyClassName(u"TqxBarCodeQRCodeSymbology");
    other.SetModuleWidth(2);
    other.SetShowText(false);
    test.BarCode->SetProperties(&other);
    EXPECT_EQ(test.BarCode->Properties(), own);
    EXPECT_EQ(own->ModuleWidth(), 2);
    EXPECT_EQ(test.BarCode->Width(), 56) << "27 modules of 2 pixels and the border, at once";
}

TEST(TqxBarCode, AssignToABitmapBeforeTheWindowExistsLeavesTheBitmap) {
    TBarCodeOnForm<> test;
    test.BarCode->SetText(kKeyUri);
    TBitmap bitmap;
    bitmap.SetSize(10, 7);
    bitmap.Canvas().Brush().SetColor(clRed);
    bitmap.Canvas().FillRect({0, 0, 10, 7});
    // Without a window the control has no view to paint, and the bitmap keeps its 10 by 7 size and
    // red fill.
    bitmap.Assign(test.BarCode);
    EXPECT_EQ(bitmap.Width(), 10);
    EXPECT_EQ(bitmap.Height(), 7);
    EXPECT_EQ(GetPixel(bitmap.Canvas().Handle(), 5, 5), clRed);
}

TEST(TqxBarCode, AssignToAnythingButABitmapIsTheAssignError) {
    TBarCodeOnForm<> test;
    TFont font;
    try {
        // Assigning the control to a font is expected to raise EConvertError; the test checks the
        // exact message text.
        font.Assign(test.BarCode);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Cannot assign a TqxBarCode to a TFont");
    }
}

TEST(TqxBarCode, PaintedIntoABitmapAtEveryRotationItReadsBack) {
    QImage upright;
    // ra0 must stay first, because the later angles are compared against the upright image it
    // captures.
    for (const TqcRotationAngle angle : {ra0, raPlus90, raMinus90, ra180}) {
        TBarCodeOnForm<> test;
        test.BarCode->Properties()->SetRotationAngle(angle);
        test.Form.Show();
        test.BarCode->SetText(kKeyUri);
        TBitmap bitmap;
        bitmap.Assign(test.BarCode);
        const TRect& client = test.BarCode->ViewInfo()->ClientRect;
        // The bitmap is exactly the client rectangle's size.
        EXPECT_EQ(bitmap.Width(), client.Width());
        EXPECT_EQ(bitmap.Height(), client.Height());
        EXPECT_EQ(GetPixel(bitmap.Canvas().Handle(), 0, 0), ColorToRGB(clWindowText))
            << "painted at the view info's own coordinates: the border's corner at the origin";
        const auto decoded = ReadBitmap(bitmap);
        ASSERT_TRUE(decoded.has_value()) << int(angle);
        EXPECT_EQ(decoded->Bytes, Utf8Encode(kKeyUri)) << int(angle);
        if (angle == ra0)
            upright = BitmapImage(bitmap).copy();
        else
            EXPECT_NE(BitmapImage(bitmap), upright) << "turned " << int(angle);
    }
}

TEST(TqxBarCode, AnInvalidTextPaintsItsMessageAndNoSymbol) {
    TBarCodeOnForm<> test;
    test.Form.Show();
    // With no symbol to paint, the control paints the error text instead, so nothing decodes while
    // black ink is still present.
    test.BarCode->SetText(String(3000, u'a')); // more than version 40 holds at level M
    TBitmap bitmap;
    bitmap.Assign(test.BarCode);
    EXPECT_EQ(test.BarCode->ViewInfo()->BarCodeErrorType, bceInvalidTextFormat);
    EXPECT_FALSE(ReadBitmap(bitmap).has_value());
    EXPECT_TRUE(HasColour(BitmapImage(bitmap), clBlack)) << "the message, in the module colour";
    EXPECT_LE(test.BarCode->ViewInfo()->ClientRect.Width(), 100) << "sized to the message";
}

TEST(TqxBarCode, AModuleWidthTooLargeForTheCoordinatesPaintsTheBoundsMessage) {
    qxBarCodeStartup(); // the layout names the class
    // The huge module width is given through a layout. The view info reports it as
    // bceBoundsTooSmall rather than painting a symbol.
    const std::string layout =
        "object Form1: TForm\n"
        "  object qxBarCode1: TqxBarCode\n"
        "    Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'\n"
        "    Properties.ModuleWidth = 2147483647\n"
        "    Text = 'x'\n"
        "  end\n"
        "end\n";
    TForm form(nullptr);
    ReadLayout(form, layout);
    auto* barCode = dynamic_cast<TqxBarCode*>(form.FindComponent(u"qxBarCode1"));
    ASSERT_NE(barCode, nullptr);
    form.Show();
    TBitmap bitmap;
    bitmap.Assign(barCode);
    EXPECT_EQ(barCode->ViewInfo()->BarCodeErrorType, bceBoundsTooSmall);
    EXPECT_FALSE(ReadBitmap(bitmap).has_value());
    EXPECT_TRUE(HasColour(BitmapImage(bitmap), clBlack)) << "the message, in the module colour";
    EXPECT_LE(barCode->ViewInfo()->ClientRect.Width(), 100) << "sized to the message";
    qxBarCodeShutdown();
}

TEST(TqxBarCode, CtrlCCopiesTheClientRectangleToTheClipboard) {
    TBarCodeOnForm<TRecordingBarCode> test(true);
    test.Form.Show();
    test.BarCode->SetText(kKeyUri);
    const TRect client = test.BarCode->ViewInfo()->ClientRect;

    ClearedClipboard();
    QTest::keyClick(test.BarCode->Handle(), Qt::Key_X);
    // X is not a copy key, so the clipboard stays empty.
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull()) << "any other key copies nothing";

    QTest::keyClick(test.BarCode->Handle(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(client.Width(), client.Height()));
    // The count was 1 while the copy ran and is back to 0 afterwards.
    EXPECT_EQ(test.BarCode->CountsSeen, (std::vector<int>{1})) << "a user action meanwhile";
    EXPECT_EQ(test.BarCode->UserActionCount(), 0);
}

TEST(TqxBarCode, KeyPressCopiesForTheCharacterAsTheBaseStepLeftIt) {
    TBarCodeOnForm<TRecordingBarCode> test(true);
    TRecordingBarCode& barCode = *test.BarCode;
    // The handler turns 'x' into Ctrl+C (\x03) and every other key into \0. KeyPress acts on the
    // character the handler leaves, not on the one passed in.
    barCode.SetOnKeyPress([](TObject*, char16_t& key) { key = key == u'x' ? u'\x03' : u'\0'; });
    char16_t key = u'\x03';
    barCode.KeyPress(key);
    EXPECT_TRUE(barCode.CountsSeen.empty()) << "the handler swallowed it";
    key = u'x';
    barCode.KeyPress(key);
    EXPECT_EQ(barCode.CountsSeen.size(), 1u);

    barCode.FailToCopy = true;
    key = u'x';
    // The exception from the copy leaves KeyPress, and the user-action count has still been
    // lowered again.
    EXPECT_THROW(barCode.KeyPress(key), Exception);
    EXPECT_EQ(barCode.UserActionCount(), 0) << "back down after a failure too";
}

TEST(TqxBarCode, TheWindowsCopyRequestCopiesAStandaloneControlToo) {
    TBarCodeOnForm<> test;
    test.BarCode->SetText(kKeyUri);
    ClearedClipboard();
    // The copy message works on a standalone control whose form was never shown, and the image
    // still has the client rectangle's size.
    SendCopyMessage(*test.BarCode); // no window needed
    const TRect client = test.BarCode->ViewInfo()->ClientRect;
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(client.Width(), client.Height()));
}

TEST(qxBarCodeStartup, RegistersTheEditorOnceAndShutDownKeepsIt) {
    qxBarCodeStartup();
    qxBarCodeStartup();
    const TqcEditPropertiesRegistry& registry = EditPropertiesRegistry();
    // Calling startup twice registers one entry, and shutdown leaves that entry in the registry.
    ASSERT_EQ(registry.Count(), 1);
    EXPECT_EQ(registry.Items(0),
              (MetaClassOf<TqxBarCodeProperties, TqcCustomEditProperties, TPersistent*>()));
    EXPECT_EQ(registry.Descriptions(0), u"BarCode|Represents a barcode editor");
    EXPECT_EQ(GetClass(u"TqxBarCode"), ComponentClassOf<TqxBarCode>());
    qxBarCodeShutdown();
    qxBarCodeShutdown();
    EXPECT_EQ(EditPropertiesRegistry().Count(), 1);
}

TEST(TqxBarCode, AFormLayoutCreatesItAndStoresWhatDiffersFromTheDefaults) {
    qxBarCodeStartup(); // the layout names the class
    const std::string layout =
        "object Form1: TForm\n"
        "  object qxBarCode1: TqxBarCode\n"
        "    Left = 64\n"
        "    Top = 232\n"
        "    Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'\n"
        "    Properties.ModuleWidth = 5\n"
        "    Properties.ShowText = False\n"
        "  end\n"
        "end\n";
    TForm form(nullptr);
    ReadLayout(form, layout);
    auto* barCode = dynamic_cast<TqxBarCode*>(form.FindComponent(u"qxBarCode1"));
    ASSERT_NE(barCode, nullptr);
    EXPECT_EQ(barCode->Parent(), &form);
    EXPECT_EQ(barCode->Properties()->BarCodeSymbologyClassName(), u"TqxBarCodeQRCodeSymbology");
    EXPECT_EQ(barCode->Properties()->ModuleWidth(), 5);
    EXPECT_FALSE(barCode->Properties()->ShowText());
    EXPECT_TRUE(barCode->AutoSize());
    // AutoSize is on by default and is not written, and neither are Width and Height while the
    // size is automatic. TabOrder is written even though the layout did not set it.
    EXPECT_EQ(WriteProperties(*barCode),
              "Left = 64\n"
              "Top = 232\n"
              "TabOrder = 0\n"
              "Properties.BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'\n"
              "Properties.ModuleWidth = 5\n"
              "Properties.ShowText = False\n")
        << "no size while the size is automatic";

    // Once automatic sizing is off, the 230 by 100 size is stored, along with the text, the
    // AutoSize flag and the style colour.
    barCode->SetAutoSize(false);
    barCode->SetText(u"x");
    barCode->Style()->SetColor(clRed);
    const std::string stored = WriteProperties(*barCode);
    EXPECT_NE(stored.find("Width = 230\nHeight = 100\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Text = 'x'\n"), std::string::npos);
    EXPECT_NE(stored.find("AutoSize = False\n"), std::string::npos);
    EXPECT_NE(stored.find("Style.Color = clRed\n"), std::string::npos);
    qxBarCodeShutdown();
}
