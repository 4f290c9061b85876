// The QR Code symbology: its defaults, its writers and Assign.

#include "barcode/linear/BarCodeEANUPC.h"
#include "platform/rtl/Exception.h"
#include "tests/barcode/qrcode/QRCodeSymbologyTestSupport.h"

#include <gtest/gtest.h>

// Created through the class reference with no setup. Version 0 is the automatic version the writer
// test returns to, and the generator is created with the symbology.
TEST(QRCodeSymbology, StartsWithItsDefaultsAndAQRCodeGenerator) {
    const std::unique_ptr<TqxCustomBarCodeSymbology> created =
        MetaClassOf<TqxBarCodeQRCodeSymbology, TqxCustomBarCodeSymbology>()->Create();
    const auto& symbology = dynamic_cast<const TqxBarCodeQRCodeSymbology&>(*created);
    EXPECT_EQ(symbology.CompactionMode(), qrmByte);
    EXPECT_EQ(symbology.ErrorCorrectionLevel(), eclM);
    EXPECT_EQ(symbology.Version(), 0);
    EXPECT_TRUE(symbology.ShowText());
    EXPECT_EQ(symbology.FitMode(), ifmNormal);
    EXPECT_EQ(symbology.ModuleColor(), 0);
    EXPECT_EQ(symbology.ModuleWidth(), 0);
    EXPECT_FALSE(symbology.OnChanged());
    ASSERT_NE(symbology.Generator(), nullptr);
    EXPECT_EQ(symbology.Generator()->ClassName(), u"TqxBarCodeQRCodeGenerator");
    EXPECT_EQ(symbology.GetGeneratorClass()->Name, u"TqxBarCodeQRCodeGenerator");
}

// Each case runs one writer on a fresh symbology and counts change notifications. Versions outside
// 0..40 are dropped without notice, and writing the current value does not notify. The comma in
// the two-call lambdas runs both writes in order.
TEST(QRCodeSymbology, WritersStoreAndNotifyOnlyADifferentValue) {
    const struct {
        const char* source;
        void (*write)(TqxBarCodeQRCodeSymbology&);
        int notifications;
        TqxQRCodeCompactionMode mode;
        TqxQRCodeErrorCorrectionLevel level;
        int version;
    } cases[] = {
        {"version 41 is ignored", [](auto& s) { s.SetVersion(41); }, 0, qrmByte, eclM, 0},
        {"version -1 is ignored", [](auto& s) { s.SetVersion(-1); }, 0, qrmByte, eclM, 0},
        {"version 40", [](auto& s) { s.SetVersion(40); }, 1, qrmByte, eclM, 40},
        {"version 40 twice", [](auto& s) { s.SetVersion(40), s.SetVersion(40); }, 1, qrmByte, eclM,
         40},
        {"version back to automatic", [](auto& s) { s.SetVersion(1), s.SetVersion(0); }, 2, qrmByte,
         eclM, 0},
        {"level as it is", [](auto& s) { s.SetErrorCorrectionLevel(eclM); }, 0, qrmByte, eclM, 0},
        {"level H", [](auto& s) { s.SetErrorCorrectionLevel(eclH); }, 1, qrmByte, eclH, 0},
        {"mode as it is", [](auto& s) { s.SetCompactionMode(qrmByte); }, 0, qrmByte, eclM, 0},
        {"mode numeric", [](auto& s) { s.SetCompactionMode(qrmNumeric); }, 1, qrmNumeric, eclM, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // A fresh observer per case keeps notification counts from carrying over between cases.
        TObservedSymbology<TqxBarCodeQRCodeSymbology> observed;
        c.write(*observed.Symbology);
        EXPECT_EQ(observed.Notifications, c.notifications);
        // Sender is only set by a notification, so it stays null when nothing changed.
        EXPECT_EQ(observed.Sender, c.notifications > 0 ? observed.Symbology.get() : nullptr);
        EXPECT_EQ(observed.Symbology->CompactionMode(), c.mode);
        EXPECT_EQ(observed.Symbology->ErrorCorrectionLevel(), c.level);
        EXPECT_EQ(observed.Symbology->Version(), c.version);
    }
}

// The source hides its text through NewQRCodeSymbology, so ShowText false shows the display
// settings were copied too.
TEST(QRCodeSymbology, AssignFromAQRCodeCopiesEverySettingWithoutNotifying) {
    const auto source = NewQRCodeSymbology(7, qrmAlphaNumeric, eclQ, 12);
    source->SetFitMode(ifmFit);
    source->SetModuleColor(clRed);
    TObservedSymbology<TqxBarCodeQRCodeSymbology> target;
    target.Symbology->Assign(source.get());
    EXPECT_EQ(target.Symbology->CompactionMode(), qrmAlphaNumeric);
    EXPECT_EQ(target.Symbology->ErrorCorrectionLevel(), eclQ);
    EXPECT_EQ(target.Symbology->Version(), 12);
    EXPECT_EQ(target.Symbology->FitMode(), ifmFit);
    EXPECT_EQ(target.Symbology->ModuleColor(), clRed);
    EXPECT_EQ(target.Symbology->ModuleWidth(), 7);
    EXPECT_FALSE(target.Symbology->ShowText());
    EXPECT_EQ(target.Notifications, 0);
    // Assign leaves the target's own change handler attached, so a later write still reaches it
    // once.
    target.Symbology->SetVersion(13); // still notifies its own receiver
    EXPECT_EQ(target.Notifications, 1);
}

// Assign across symbology kinds passes only module width and text visibility. The QR Code's mode,
// level and version stay as they were.
TEST(QRCodeSymbology, BetweenKindsOnlyTheDisplaySettingsPass) {
    const auto qrCode = NewQRCodeSymbology(7, qrmNumeric, eclH, 3);
    const auto ean13 = NewSymbology<TqxBarCodeEAN13Symbology>(2);
    ean13->Assign(qrCode.get());
    EXPECT_EQ(ean13->ModuleWidth(), 7);
    EXPECT_FALSE(ean13->ShowText());

    const auto other = NewSymbology<TqxBarCodeEAN13Symbology>(4);
    qrCode->Assign(other.get());
    EXPECT_EQ(qrCode->ModuleWidth(), 4);
    EXPECT_TRUE(qrCode->ShowText());
    EXPECT_EQ(qrCode->CompactionMode(), qrmNumeric);
    EXPECT_EQ(qrCode->ErrorCorrectionLevel(), eclH);
    EXPECT_EQ(qrCode->Version(), 3);
}

// The exception names both classes, and the symbology's settings must survive the failed Assign.
TEST(QRCodeSymbology, AssignFromAnObjectThatIsNoSymbologyRaises) {
    const auto symbology = NewQRCodeSymbology(3, qrmNumeric);
    const TFont font;
    try {
        symbology->Assign(&font);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Cannot assign a TFont to a TqxBarCodeQRCodeSymbology");
    }
    EXPECT_EQ(symbology->ModuleWidth(), 3);
    EXPECT_EQ(symbology->CompactionMode(), qrmNumeric);
}
