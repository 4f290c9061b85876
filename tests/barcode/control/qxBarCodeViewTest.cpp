/*
 * Tests the barcode editor's view data and view info. The view data copies the properties into the
 * view info at the editor's scale and measures content size. The view info turns the symbol about
 * the client centre and paints either the symbol or an error message. TBarCodeView connects
 * properties, a style over its own font, the view data the properties create for that style, and
 * one view info. PaintInto runs Calculate, then EditValueToDrawValue, then InternalPaint, in that
 * order. The helpers below read back pixels, the inked bounds and the colours of the painted
 * bitmap.
 */
#include "barcode/control/qxBarCode.h"
#include "barcode/control/qxBarCodeProperties.h"
#include "barcode/control/qxBarCodeViewData.h"
#include "barcode/control/qxBarCodeViewInfo.h"
#include "barcode/core/BarCodeMessages.h"
#include "platform/editors/Canvas.h"
#include "platform/editors/TextUtils.h"
#include "platform/forms/Forms.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exception.h"
#include "tests/support/Ink.h"
#include "tests/support/TestBarCode.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// A symbology whose size calculation fails with the error of its static setting.
class TFailingGenerator : public TqxCustomBarCodeGenerator {
public:
    // Static because the symbology creates the generator from its metaclass, so the test never
    // holds the instance. The value outlives each test, so a test that relies on it sets it first.
    static inline TqxBarCodeErrorType Error = bceBoundsTooSmall;
    // Ignores every argument and leaves the width and height untouched, so callers see only the
    // error.
    TqxBarCodeErrorType CalculateSize(const String&, TqxCustomBarCodeSymbology*, const TFont&, int&,
                                      int&) override {
        return Error;
    }
};

class TFailingSymbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override {
        // Returning this metaclass makes every size calculation of this symbology reach
        // TFailingGenerator.
        return MetaClassOf<TFailingGenerator, TqxCustomBarCodeGenerator>();
    }
};

// Barcode properties with a view data and a view info of theirs, in a style of the test's.
struct TBarCodeView {
    // Data is built after Properties, Font and Style because members initialise in declaration
    // order. isInplace is passed on to CreateViewData unchanged.
    explicit TBarCodeView(bool isInplace = false)
        : Data(Properties.CreateViewData(&Style, isInplace)) {
        // Runs once all members exist. Style was given a pointer to Font, so it sees this height.
        Font.SetHeight(-11);
    }

    // Swaps the properties' symbology for a new TTestSymbology and returns it. The static_cast
    // holds because that class was set on the line before.
    TTestSymbology& UseTestSymbology() {
        Properties.SetBarCodeSymbologyClass(
            MetaClassOf<TTestSymbology, TqxCustomBarCodeSymbology>());
        return static_cast<TTestSymbology&>(*Properties.Symbology());
    }
    // Sets the editor's scale to numerator/denominator. Calculate and the content size multiply
    // pixel settings by it: module width 3 at 2/1 becomes 6.
    void Scale(int numerator, int denominator) {
        TqxScaleFactor factor;
        factor.Assign(numerator, denominator);
        Data->SetScaleFactor(factor);
    }
    // The content size measured as the editor measures it: on the screen canvas in the style's
    // font.
    TSize ContentSize(const Variant& value) {
        // A fresh wrapper over the screen canvas, given the style's font so text is measured in
        // it.
        TqcCanvas canvas(&ScreenCanvas());
        canvas.Font().Assign(&Font);
        return Data->GetEditContentSize(&canvas, value);
    }
    // Lays the view out in a bitmap of the bounds' size, white and without border, and paints it
    // there.
    void PaintInto(TBitmap& bitmap, const TRect& bounds, const Variant& value) {
        // Set before Calculate, which reads the style, so the view is laid out on a white
        // background with no border inset.
        Style.SetBorderStyle(ebsNone);
        Style.SetColor(clWhite);
        Data->Calculate(bounds, &Info);
        // The value is copied after Calculate so the view info has both layout and value before
        // painting.
        Data->EditValueToDrawValue(value, &Info);
        // The bitmap matches the bounds, so bitmap pixels and view coordinates coincide.
        bitmap.SetSize(bounds.Width(), bounds.Height());
        TqcCanvas canvas(&bitmap.Canvas());
        Info.InternalPaint(&canvas);
    }

    TqxBarCodeProperties Properties{nullptr};
    TFont Font;
    TqcCustomEditStyle Style{&Font};
    // Owned here. One test replaces it with view data built on another style.
    std::unique_ptr<TqcCustomEditViewData> Data;
    TqxBarCodeViewInfo Info;
};

TColor Pixel(TBitmap& bitmap, int x, int y) {
    return GetPixel(bitmap.Canvas().Handle(), x, y);
}

// What was painted on the white background.
std::optional<TRect> Painted(TBitmap& bitmap) {
    return InkBounds(BitmapImage(bitmap));
}

bool HasPixelOf(TBitmap& bitmap, TColor colour) {
    return HasColour(BitmapImage(bitmap), colour);
}

// Maps a point as a world transform does: x' = x·eM11 + y·eM21 + eDx and y' = x·eM12 + y·eM22 +
// eDy, truncated to int. With {0,1,-1,0,150,-50}, the point (49,-51) goes to (201,-1).
TPoint Transformed(const XFORM& m, int x, int y) {
    return {static_cast<int>(x * m.eM11 + y * m.eM21 + m.eDx),
            static_cast<int>(x * m.eM12 + y * m.eM22 + m.eDy)};
}

} // namespace

// Each property reaches the view info, and the pixel ones are scaled. The text colour follows the
// module colour unless the style sets its own.
TEST(TqxBarCodeViewData, CalculateCopiesTheSettingsAtTheEditorsScale) {
    TBarCodeView view;
    view.Properties.SetRotationAngle(raMinus90);
    view.Properties.SetFitMode(ifmProportionalStretch);
    view.Properties.SetShowText(false);
    view.Properties.SetModuleWidth(3);
    view.Properties.SetModuleColor(clRed);
    view.Style.SetColor(clGreen);
    view.Scale(2, 1);
    view.Data->Calculate({0, 0, 120, 60}, &view.Info);
    EXPECT_EQ(view.Info.RotationAngle, raMinus90);
    EXPECT_EQ(view.Info.Symbology, view.Properties.Symbology());
    EXPECT_EQ(view.Info.FitMode, ifmProportionalStretch);
    EXPECT_FALSE(view.Info.ShowText);
    EXPECT_EQ(view.Info.ModuleWidth, 6) << "3 at 1/1 shown at 2/1";
    EXPECT_EQ(view.Info.ModuleColor, clRed);
    EXPECT_EQ(view.Info.BackgroundColor, clGreen);
    EXPECT_EQ(view.Info.Font.Color(), clRed) << "the text takes the module colour";
    // The default style border takes one pixel from each side of the 120 by 60 bounds.
    EXPECT_EQ(view.Info.ClientRect, (TRect{1, 1, 119, 59}));

    // Recalculating after the style gains a text colour shows it overrides the module colour.
    view.Style.SetTextColor(clBlack);
    view.Data->Calculate({0, 0, 120, 60}, &view.Info);
    EXPECT_EQ(view.Info.Font.Color(), clBlack) << "the style's own text colour wins";
}

// For bounds with no area, Calculate keeps what the view info already held instead of reading the
// changed properties. Those are the values of the first Calculate: module width 4 and the
// defaults.
TEST(TqxBarCodeViewData, CalculateWithoutAreaLeavesTheBarCodeValues) {
    TBarCodeView view;
    view.Properties.SetModuleWidth(4);
    view.Data->Calculate({0, 0, 120, 60}, &view.Info);
    view.Properties.SetRotationAngle(ra180);
    view.Properties.SetFitMode(ifmFit);
    view.Properties.SetShowText(false);
    view.Properties.SetModuleWidth(9);
    view.Properties.SetModuleColor(clRed);
    // Zero width, zero height, and a right edge left of the left edge.
    for (const TRect& empty : {TRect{0, 0, 0, 60}, TRect{0, 0, 120, 0}, TRect{5, 5, 4, 9}}) {
        view.Data->Calculate(empty, &view.Info);
        EXPECT_EQ(view.Info.RotationAngle, ra0);
        EXPECT_EQ(view.Info.FitMode, ifmNormal);
        EXPECT_TRUE(view.Info.ShowText);
        EXPECT_EQ(view.Info.ModuleWidth, 4);
        EXPECT_EQ(view.Info.ModuleColor, 0);
        // The symbology pointer is refreshed even when the other values are kept.
        EXPECT_EQ(view.Info.Symbology, view.Properties.Symbology());
    }
}

// Even with empty bounds, Calculate replaces the symbology pointer, so the view info never points
// at the one just replaced.
TEST(TqxBarCodeViewData, TheViewInfoNeverKeepsAReplacedSymbology) {
    TBarCodeView view;
    view.Data->Calculate({0, 0, 120, 60}, &view.Info);
    view.UseTestSymbology(); // the EAN-13 symbology is freed
    view.Data->Calculate({0, 0, 0, 0}, &view.Info);
    EXPECT_EQ(view.Info.Symbology, view.Properties.Symbology()) << "even for bounds without area";
}

TEST(TqxBarCodeViewData, EditValueToDrawValueCopiesTheValue) {
    TBarCodeView view;
    view.Data->EditValueToDrawValue(Variant(u"123"), &view.Info);
    EXPECT_EQ(view.Info.Value, Variant(u"123"));
    // A Null value is copied as well, not skipped.
    view.Data->EditValueToDrawValue(Variant::Null(), &view.Info);
    EXPECT_TRUE(view.Info.Value.IsNull());
}

// The content size of an encodable text is the symbol's natural size, with width and height
// swapped for ±90 degrees.
TEST(TqxBarCodeViewData, ContentSizeOfAValidTextIsTheSymbolTurnedWithTheEditor) {
    // The test symbol: 100 pixels wide, as tall as one module, without text.
    const struct {
        TqcRotationAngle Angle;
        TSize Expected;
    } cases[] = {{ra0, {100, 6}}, {ra180, {100, 6}}, {raPlus90, {6, 100}}, {raMinus90, {6, 100}}};
    for (const auto& c : cases) {
        TBarCodeView view;
        TTestSymbology& symbology = view.UseTestSymbology();
        view.Properties.SetModuleWidth(3);
        view.Properties.SetShowText(false);
        view.Properties.SetFitMode(ifmStretch);
        view.Properties.SetRotationAngle(c.Angle);
        view.Scale(2, 1);
        EXPECT_EQ(view.ContentSize(Variant(u"abc")), c.Expected) << int(c.Angle);
        // The content size pass writes the scaled settings into the symbology itself.
        EXPECT_EQ(symbology.ModuleWidth(), 6) << "written into the symbology at the editor's scale";
        EXPECT_EQ(symbology.FitMode(), ifmStretch);
        EXPECT_FALSE(symbology.ShowText());
    }
}

// For an invalid text, the content size is the error message laid out at most 100 pixels wide, so
// its height is a whole number of lines.
TEST(TqxBarCodeViewData, ContentSizeOfATextErrorIsItsMessageWrappedAt100Pixels) {
    TBarCodeView view;
    view.UseTestSymbology();
    const String message = qxBarCodeErrorMessage(bceInvalidCharacters);

    view.Font.SetHeight(-6);
    // Precondition for the single-line case: the message must fit 100 pixels in the small font.
    ASSERT_LE(GetTextWidth(view.Font, message), 100) << "one line in this font";
    EXPECT_EQ(view.ContentSize(Variant(u"a!")),
              (TSize{GetTextWidth(view.Font, message), GetFontTextHeight(view.Font)}));

    // In the larger font the message no longer fits one line and wraps.
    view.Font.SetHeight(-13);
    const TSize wrapped = view.ContentSize(Variant(u"a!"));
    EXPECT_LE(wrapped.cx, 100);
    EXPECT_GE(wrapped.cy, 2 * GetFontTextHeight(view.Font)) << "several lines";
    // Whole lines only: the height is an exact multiple of the line height.
    EXPECT_EQ(wrapped.cy % GetFontTextHeight(view.Font), 0);

    view.Properties.SetRotationAngle(raPlus90);
    EXPECT_EQ(view.ContentSize(Variant(u"a!")), wrapped) << "the rotation plays no part";
}

// A 3000-character text is too long for the QR code symbology and gives the text format error. Its
// size is whatever MeasureTextRect makes of a 100 by 15 start rectangle with the same format.
TEST(TqxBarCodeViewData, ContentSizeOfATooLongQRCodeIsTheFormatMessage) {
    TBarCodeView view;
    view.Properties.SetBarCodeSymbologyClassName(u"TqxBarCodeQRCodeSymbology");
    view.Font.SetHeight(-13);
    TRect expected{0, 0, 100, 15};
    MeasureTextRect(expected, u"Invalid text format", view.Font, 17);
    EXPECT_EQ(view.ContentSize(Variant(String(3000, u'a'))),
              (TSize{expected.Width(), expected.Height()}));
}

// Errors other than the text ones give a fixed 100 by 15 size, multiplied by the editor's scale.
TEST(TqxBarCodeViewData, ContentSizeOfAnyOtherErrorIs100By15Scaled) {
    TBarCodeView view;
    view.Properties.SetBarCodeSymbologyClass(
        MetaClassOf<TFailingSymbology, TqxCustomBarCodeSymbology>());
    // The bounds error and an error value that is not one of the text errors.
    for (const TqxBarCodeErrorType error : {bceBoundsTooSmall, TqxBarCodeErrorType(9)}) {
        TFailingGenerator::Error = error;
        // Reset each pass, because the previous pass left the scale at 2/1.
        view.Scale(1, 1);
        EXPECT_EQ(view.ContentSize(Variant(u"x")), (TSize{100, 15}));
        view.Scale(2, 1);
        EXPECT_EQ(view.ContentSize(Variant(u"x")), (TSize{200, 30}));
    }
}

// In-place view data. Without an edit control, a Null value gives width 0 and a height of 15 times
// the scale, and a value gives the symbol's size. Once an edit control is set, both give the
// control's size less its border.
TEST(TqxBarCodeViewData, AnInplaceEditorsContentSize) {
    TBarCodeView cell(true);
    cell.UseTestSymbology();
    cell.Properties.SetShowText(false);
    EXPECT_EQ(cell.ContentSize(Variant::Null()), (TSize{0, 15})) << "a Null value, no edit control";
    cell.Scale(2, 1);
    EXPECT_EQ(cell.ContentSize(Variant::Null()), (TSize{0, 30}));
    EXPECT_EQ(cell.ContentSize(Variant(u"abc")), (TSize{100, 4})) << "a value: the symbol";

    TForm form(nullptr);
    // released so the unique_ptr does not free the editor at the end of the statement; it was
    // created with the form as its first argument.
    TqcCustomEdit* editor = cell.Properties.GetContainerClass()->Create(&form, true).release();
    editor->SetBounds(0, 0, 120, 40);
    cell.Data->SetEdit(editor);
    ASSERT_EQ(cell.Data->GetBorderExtent(), (TRect{1, 1, 1, 1}));
    // 120 by 40 less one pixel on each side gives 118 by 38.
    EXPECT_EQ(cell.ContentSize(Variant(u"abc")), (TSize{118, 38}))
        << "the edit control less the border";
    EXPECT_EQ(cell.ContentSize(Variant::Null()), (TSize{118, 38}));
}

// The transform turns about the client centre, computed with integer division rounded down. For
// 200 by 100 the centre is (100,50), and +90 gives x' = −y + 150, y' = x − 50, which keeps the
// centre fixed. ra0 gives the all-zero XFORM, not the identity.
TEST(TqxBarCodeViewInfo, GetRotationTransformTurnsAboutTheClientCentre) {
    const struct {
        TRect Client;
        TqcRotationAngle Angle;
        XFORM Expected;
    } cases[] = {
        {{0, 0, 200, 100}, raPlus90, {0, 1, -1, 0, 150, -50}},
        {{0, 0, 200, 100}, raMinus90, {0, -1, 1, 0, 50, 150}},
        {{0, 0, 200, 100}, ra180, {-1, 0, 0, -1, 200, 100}},
        {{0, 0, 200, 100}, ra0, {0, 0, 0, 0, 0, 0}},
        {{1, 1, 102, 52}, raPlus90, {0, 1, -1, 0, 77, -25}}, // centre (51, 26), rounded down
        {{-3, -3, 0, 0}, ra180, {-1, 0, 0, -1, -4, -4}},     // centre floor(-1.5) = -2
    };
    for (const auto& c : cases) {
        TqxBarCodeViewInfo info;
        info.ClientRect = c.Client;
        info.RotationAngle = c.Angle;
        EXPECT_EQ(info.GetRotationTransform(), c.Expected) << int(c.Angle);
    }
}

// For ±90 the drawing rectangle has the client's swapped size plus one pixel per side and keeps
// its centre. With d = (width − height) / 2 truncated toward zero, it spans Left + d − 1 to Right
// − d + 1 and Top − d − 1 to Bottom + d + 1. For 101 by 50, d is 25, giving {24,-26,77,76}. For 0
// and 180 it equals the client rectangle.
TEST(TqxBarCodeViewInfo, TheDrawingRectangleCoversTheClientOnceTurned) {
    const struct {
        TRect Client;
        TqcRotationAngle Angle;
        TRect Expected;
    } cases[] = {
        {{0, 0, 200, 100}, raPlus90, {49, -51, 151, 151}},
        {{0, 0, 101, 50}, raPlus90, {24, -26, 77, 76}},  // d = 25
        {{0, 0, 50, 101}, raMinus90, {-26, 24, 76, 77}}, // d = -25, not -26
        {{0, 0, 200, 100}, ra180, {0, 0, 200, 100}},
        {{0, 0, 200, 100}, ra0, {0, 0, 200, 100}},
    };
    for (const auto& c : cases) {
        TqxBarCodeViewInfo info;
        info.ClientRect = c.Client;
        info.RotationAngle = c.Angle;
        EXPECT_EQ(info.GetDrawingRect(), c.Expected) << int(c.Angle);
    }

    // Turned back, the drawing rectangle's corners fall one pixel outside opposite client corners,
    // so it covers the whole client.
    TqxBarCodeViewInfo info;
    info.ClientRect = {0, 0, 200, 100};
    info.RotationAngle = raPlus90;
    const XFORM turn = info.GetRotationTransform();
    const TRect r = info.GetDrawingRect();
    EXPECT_EQ(Transformed(turn, r.Left, r.Top), (TPoint{201, -1}));
    EXPECT_EQ(Transformed(turn, r.Right, r.Bottom), (TPoint{-1, 101}));
}

// At every angle a stretched symbol fills the drawing rectangle, so its turned image covers the
// client. The device context's transform, graphics mode and save stack are left as they were.
TEST(TqxBarCodeViewInfo, PaintsTheSymbolInTheDrawingRectangleTurned) {
    for (const TqcRotationAngle angle : {ra0, raPlus90, raMinus90, ra180}) {
        TBarCodeView view;
        TTestSymbology& symbology = view.UseTestSymbology();
        view.Properties.SetFitMode(ifmStretch);
        view.Properties.SetModuleColor(clRed);
        view.Properties.SetShowText(false);
        view.Properties.SetRotationAngle(angle);
        TBitmap bitmap;
        view.PaintInto(bitmap, {0, 0, 200, 100}, Variant(u"abc"));
        EXPECT_EQ(view.Info.BarCodeErrorType, bceNone);
        // The test symbology records one rectangle per bar it draws, and this symbol has one.
        ASSERT_EQ(symbology.BarRects.size(), 1u);
        EXPECT_EQ(symbology.BarRects[0], view.Info.GetDrawingRect()) << "stretched over it";
        // The four client corners and the centre.
        for (const auto& [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}, {100, 50}})
            EXPECT_EQ(Pixel(bitmap, x, y), clRed) << "covers the client rectangle " << int(angle);
        const HDC dc = bitmap.Canvas().Handle();
        EXPECT_EQ(GetWorldTransform(dc), XFORM{}) << "the device context is as before";
        EXPECT_EQ(GetGraphicsMode(dc), GM_COMPATIBLE);
        EXPECT_TRUE(dc->Saved.empty());
    }
}

// An exception while drawing the turned symbol still resets the world transform and pops the saved
// state.
TEST(TqxBarCodeViewInfo, AFailingSymbolPaintStillRestoresTheDeviceContext) {
    TBarCodeView view;
    TTestSymbology& symbology = view.UseTestSymbology();
    symbology.FailWhileDrawing = true;
    view.Properties.SetRotationAngle(raPlus90);
    TBitmap bitmap;
    EXPECT_THROW(view.PaintInto(bitmap, {0, 0, 200, 100}, Variant(u"abc")), Exception);
    const HDC dc = bitmap.Canvas().Handle();
    EXPECT_EQ(GetWorldTransform(dc), XFORM{});
    EXPECT_TRUE(dc->Saved.empty());
}

// On an error the message is drawn instead of the symbol: horizontal despite the +90 setting,
// centred, and in the module colour.
TEST(TqxBarCodeViewInfo, AnErrorShowsItsMessageUnrotatedAndCentred) {
    TBarCodeView view;
    TTestSymbology& symbology = view.UseTestSymbology();
    view.Properties.SetRotationAngle(raPlus90);
    view.Properties.SetModuleColor(clRed);
    view.Font.SetHeight(-16);
    TBitmap bitmap;
    view.PaintInto(bitmap, {0, 0, 300, 100}, Variant(u"a!"));
    EXPECT_EQ(view.Info.BarCodeErrorType, bceInvalidCharacters);
    EXPECT_TRUE(symbology.BarRects.empty()) << "no symbol";
    const auto ink = Painted(bitmap);
    ASSERT_TRUE(ink.has_value());
    // A wide, low ink box shows the text was not turned.
    EXPECT_GT(ink->Width(), 3 * ink->Height()) << "one horizontal line of text";
    // Tolerances allow for glyph side bearings and the gap between the font's cell and its ink.
    EXPECT_NEAR(ink->Left, 300 - ink->Right, 4) << "centred";
    EXPECT_NEAR(ink->Top, 100 - ink->Bottom, 6);
    EXPECT_TRUE(HasPixelOf(bitmap, clRed)) << "in the module colour";
}

// A text colour set on the style is used for the message instead of the module colour.
TEST(TqxBarCodeViewInfo, TheMessageTakesTheStylesTextColourWhenItHasOne) {
    TBarCodeView view;
    view.UseTestSymbology();
    view.Properties.SetModuleColor(clRed);
    view.Style.SetTextColor(clGreen);
    view.Font.SetHeight(-16);
    TBitmap bitmap;
    view.PaintInto(bitmap, {0, 0, 300, 100}, Variant(u"a!"));
    EXPECT_TRUE(HasPixelOf(bitmap, clGreen));
    EXPECT_FALSE(HasPixelOf(bitmap, clRed));

    // A state style that leaves the text colour to the editor's style has it too.
    TqcCustomEditStyle hot(&view.Style);
    // The new view data uses a style whose parent is view.Style and which sets no text colour of
    // its own.
    view.Data = view.Properties.CreateViewData(&hot, false);
    TBitmap hotBitmap;
    view.PaintInto(hotBitmap, {0, 0, 300, 100}, Variant(u"a!"));
    EXPECT_TRUE(HasPixelOf(hotBitmap, clGreen));
    EXPECT_FALSE(HasPixelOf(hotBitmap, clRed));
}

// A Null value skips the symbology, keeps the error of the last painted value and draws that
// message again. A view info that never painted a value draws only the background.
TEST(TqxBarCodeViewInfo, ANullValuePaintsNoSymbolAndKeepsTheLastError) {
    TBarCodeView view;
    TTestSymbology& symbology = view.UseTestSymbology();
    symbology.BarCodeWidth = 400; // wider than the client rectangle
    view.Font.SetHeight(-16);
    TBitmap first;
    view.PaintInto(first, {0, 0, 300, 100}, Variant(u"abc"));
    ASSERT_EQ(view.Info.BarCodeErrorType, bceBoundsTooSmall);
    // Calls made so far; a Null paint must not add any.
    const std::size_t calls = symbology.Calls.size();

    TBitmap again;
    view.PaintInto(again, {0, 0, 300, 100}, Variant::Null());
    EXPECT_EQ(symbology.Calls.size(), calls) << "the symbology is not asked";
    EXPECT_EQ(view.Info.BarCodeErrorType, bceBoundsTooSmall);
    // Same ink bounds: the same message in the same place.
    EXPECT_EQ(Painted(again), Painted(first)) << "the message is drawn again";

    TBarCodeView fresh;
    TBitmap background;
    fresh.PaintInto(background, {0, 0, 300, 100}, Variant::Null());
    EXPECT_FALSE(Painted(background).has_value())
        << "a view info that never painted a symbol: background only";
}
