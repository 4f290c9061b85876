/*
 * Tests the base symbology. It covers the defaults, the generator the symbology owns for its
 * lifetime, and Assign: it copies display settings from a symbology of any class, keeps the
 * target's change callback, and raises for other sources. The last tests check that size and paint
 * requests are forwarded to the generator. TTestGenerator::Live counts the generators alive, so
 * tests can see one being created and freed.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exception.h"
#include "tests/support/TestBarCode.h"

#include <gtest/gtest.h>

TEST(TqxCustomBarCodeSymbology, StartsWithItsDefaultsAndItsOwnGenerator) {
    const int before = TTestGenerator::Live;
    const std::unique_ptr<TqxCustomBarCodeSymbology> symbology =
        MetaClassOf<TTestSymbology, TqxCustomBarCodeSymbology>()->Create();
    EXPECT_EQ(symbology->FitMode(), ifmNormal);
    EXPECT_EQ(symbology->ModuleColor(), 0);
    EXPECT_EQ(symbology->ModuleWidth(), 0);
    EXPECT_TRUE(symbology->ShowText());
    EXPECT_FALSE(symbology->OnChanged());
    ASSERT_NE(symbology->Generator(), nullptr);
    EXPECT_EQ(symbology->Generator()->ClassName(), u"TTestGenerator");
    // Creating one symbology created exactly one generator.
    EXPECT_EQ(TTestGenerator::Live, before + 1);
}

TEST(TqxCustomBarCodeSymbology, DestroyFreesTheGenerator) {
    const int before = TTestGenerator::Live;
    // Destroying the symbology brings the live count back, so its generator was freed.
    NewTestSymbology().reset();
    EXPECT_EQ(TTestGenerator::Live, before);
}

TEST(TqxCustomBarCodeSymbology, AssignCopiesTheDisplaySettingsAndKeepsTheCallback) {
    const auto source = NewTestSymbology(5);
    source->SetFitMode(ifmFit);
    source->SetModuleColor(clRed);
    source->SetShowText(false);
    source->BarCodeWidth = 7; // not a display setting
    std::unique_ptr<TqxCustomBarCodeSymbology> other =
        MetaClassOf<TOtherSymbology, TqxCustomBarCodeSymbology>()->Create();
    // One target of the same class and one of another class. owned takes each released pointer
    // back so it is freed.
    for (TqxCustomBarCodeSymbology* target :
         {static_cast<TqxCustomBarCodeSymbology*>(NewTestSymbology().release()), other.release()}) {
        const std::unique_ptr<TqxCustomBarCodeSymbology> owned(target);
        int notified = 0;
        target->SetOnChanged([&](TObject*) { ++notified; });
        target->Assign(source.get());
        EXPECT_EQ(target->FitMode(), ifmFit);
        EXPECT_EQ(target->ModuleColor(), clRed);
        EXPECT_EQ(target->ModuleWidth(), 5);
        EXPECT_FALSE(target->ShowText());
        // Assign copies the settings without calling the change callback.
        EXPECT_EQ(notified, 0);
        target->Changed();
        EXPECT_EQ(notified, 1); // still its own callback
    }
}

TEST(TqxCustomBarCodeSymbology, AssignFromANonSymbologyRaisesAndChangesNothing) {
    const auto symbology = NewTestSymbology(3);
    const TFont font;
    const struct {
        const TPersistent* source;
        const char16_t* message;
    } cases[] = {{&font, u"Cannot assign a TFont to a TTestSymbology"},
                 {nullptr, u"Cannot assign a nil to a TTestSymbology"}};
    for (const auto& c : cases) {
        try {
            symbology->Assign(c.source);
            FAIL() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // A failed Assign leaves the module width as it was.
        EXPECT_EQ(symbology->ModuleWidth(), 3);
    }
}

TEST(TqxCustomBarCodeSymbology, ChangedCallsTheCallbackWithItself) {
    const auto symbology = NewTestSymbology();
    symbology->Changed(); // nobody listens: nothing happens
    TObject* sender = nullptr;
    symbology->SetOnChanged([&](TObject* s) { sender = s; });
    symbology->Changed();
    EXPECT_EQ(sender, symbology.get());
}

TEST(TqxCustomBarCodeSymbology, SizeAndPaintGoToTheGeneratorWithTheSymbology) {
    const auto symbology = NewTestSymbology(2);
    const TFont font;
    symbology->SetShowText(false);
    int width = -1;
    int height = -1;
    // On an error, CalculateSize leaves the width at its prior −1.
    EXPECT_EQ(symbology->CalculateSize(u"!", font, width, height), bceInvalidCharacters);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(symbology->CalculateSize(u"1", font, width, height), bceNone);
    EXPECT_EQ(width, 100);
    // Without text, the height is the module width of 2.
    EXPECT_EQ(height, 2);

    TRecordingPainter painter;
    EXPECT_EQ(symbology->DoPaint(&painter, {0, 0, 120, 10}, u"1", font), bceNone);
    ASSERT_EQ(painter.Fills.size(), 1u);
    // The 100-pixel symbol is centred in 120 pixels: left edge (120 − 100) / 2 = 10.
    EXPECT_EQ(painter.Fills[0].Rect, (TRect{10, 0, 110, 10}));

    TBitmap bitmap;
    bitmap.SetSize(120, 10);
    TqcCanvas canvas(&bitmap.Canvas());
    EXPECT_EQ(symbology->Paint(&canvas, {0, 0, 120, 10}, u"1!", font), bceInvalidCharacters);
    EXPECT_EQ(symbology->Paint(&canvas, {0, 0, 120, 10}, u"1", font), bceNone);
    // Pixels 10 and 9 sit on each side of the bar's left edge.
    EXPECT_EQ(GetPixel(bitmap.Canvas().Handle(), 10, 5), clBlack);
    EXPECT_EQ(GetPixel(bitmap.Canvas().Handle(), 9, 5), clWhite);
}

TEST(TqxCustomBarCodeSymbology, AFailingPaintPassesThroughAndFreesItsPainter) {
    // The temporary painter is a local object; the leak checker of the sanitizer build would
    // report it if the failure skipped freeing it.
    const auto symbology = NewTestSymbology(2);
    symbology->FailWhileDrawing = true;
    TBitmap bitmap;
    bitmap.SetSize(120, 10);
    TqcCanvas canvas(&bitmap.Canvas());
    const TFont font;
    try {
        symbology->Paint(&canvas, {0, 0, 120, 10}, u"1", font);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"the device failed");
    }
    // The generator no longer refers to the painter after the exception.
    EXPECT_EQ(static_cast<TTestGenerator*>(symbology->Generator())->CurrentPainter(), nullptr);
}
