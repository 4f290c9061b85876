/*
 * Tests the barcode properties object: its defaults, the lower bound on the module width, when
 * writers notify, how choosing a symbology class replaces and frees the symbology object, and
 * copying through SetSymbology, Assign and ChangeScale. TCountedProperties counts its
 * changed-listener calls, so each test can assert exactly how many notifications a series of
 * writes sends. TTestGenerator::Live goes up by one while a TTestSymbology exists; the tests use
 * it to show that a replaced or destroyed properties object frees its symbology. The last tests
 * check the editor class names and the text the layout writer stores.
 */
#include "barcode/control/qxBarCodeProperties.h"

#include "barcode/linear/BarCodeEANUPC.h"
#include "barcode/qrcode/QRCodeSymbology.h"
#include "platform/rtl/LayoutWriter.h"
#include "tests/support/TestBarCode.h"

#include <gtest/gtest.h>

namespace {

// Metaclass handles, compared by equality against what the properties report as their current
// class.
TqxCustomBarCodeSymbologyClass TestSymbologyClass() {
    return MetaClassOf<TTestSymbology, TqxCustomBarCodeSymbology>();
}
TqxCustomBarCodeSymbologyClass EAN13Class() {
    return MetaClassOf<TqxBarCodeEAN13Symbology, TqxCustomBarCodeSymbology>();
}

// Properties with a count of the notifications they send.
struct TCountedProperties : TqxBarCodeProperties {
    // The listener is registered on the object itself and its lambda captures this. Notified
    // therefore counts every change the properties send, including changes forwarded from the
    // symbology.
    TCountedProperties()
        : TqxBarCodeProperties(nullptr) {
        AddChangedListener(this, [this](TObject*) { ++Notified; });
    }
    int Notified = 0;
};

} // namespace

TEST(TqxBarCodeProperties, StartWithTheirDefaultsAndAnEAN13Symbology) {
    const TqxBarCodeProperties properties(nullptr);
    EXPECT_EQ(properties.BarCodeSymbologyClassName(), u"TqxBarCodeEAN13Symbology");
    EXPECT_EQ(properties.BarCodeSymbologyClass(), EAN13Class());
    ASSERT_NE(properties.Symbology(), nullptr);
    // OnChanged is assigned, which means the symbology reports its own changes to the properties.
    // A later test shows such a change adds one notification.
    EXPECT_TRUE(properties.Symbology()->OnChanged()) << "bound to the properties";
    EXPECT_EQ(properties.ModuleWidth(), 2);
    EXPECT_TRUE(properties.ShowText());
    EXPECT_EQ(properties.FitMode(), ifmNormal);
    EXPECT_EQ(properties.ModuleColor(), 0);
    EXPECT_EQ(properties.RotationAngle(), ra0);
    // The scale factor stays unassigned until ChangeScale sets it.
    EXPECT_FALSE(properties.ScaleFactor().Assigned());

    const TqxCustomBarCodeProperties custom(nullptr);
    EXPECT_EQ(custom.ModuleWidth(), 0) << "only TqxBarCodeProperties sets the width";
    EXPECT_FALSE(custom.ShowText());
}

TEST(TqxBarCodeProperties, ModuleWidthIsAtLeastOne) {
    // Any width below 1 reads back as 1, and widths of 1 or more are kept as written.
    const struct { int Written, Read; } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {5, 5}};
    for (const auto& c : cases) {
        TqxBarCodeProperties properties(nullptr);
        properties.SetModuleWidth(c.Written);
        EXPECT_EQ(properties.ModuleWidth(), c.Read) << c.Written;
    }
}

TEST(TqxBarCodeProperties, WritersNotifyOnlyWhenTheValueChanges) {
    TCountedProperties properties;
    // Each of these writes gives a property its current default value, so none of them notifies.
    properties.SetModuleWidth(2);
    properties.SetShowText(true);
    properties.SetFitMode(ifmNormal);
    properties.SetModuleColor(0);
    properties.SetRotationAngle(ra0);
    EXPECT_EQ(properties.Notified, 0) << "every value as it was";

    properties.SetModuleWidth(5);
    properties.SetShowText(false);
    properties.SetFitMode(ifmFit);
    properties.SetModuleColor(clRed);
    properties.SetRotationAngle(ra180);
    EXPECT_EQ(properties.Notified, 5);
    // 0 is stored as 1, which changes the width from 5 and sends one notification. -3 also becomes
    // 1, which is the same value, so it sends none.
    properties.SetModuleWidth(0);
    properties.SetModuleWidth(-3);
    EXPECT_EQ(properties.Notified, 6) << "0 becomes 1, and -3 is 1 again";

    // The writer rejects ifmFill without a notification, so the earlier ifmFit stays.
    properties.SetFitMode(ifmFill);
    EXPECT_EQ(properties.FitMode(), ifmFit) << "ifmFill lies outside the barcode's fit modes";
    EXPECT_EQ(properties.Notified, 6);
}

TEST(TqxBarCodeProperties, SelectingAClassMakesANewSymbologyOfIt) {
    TCountedProperties properties;
    properties.SetBarCodeSymbologyClass(TestSymbologyClass());
    EXPECT_EQ(properties.Notified, 1);
    auto* test = dynamic_cast<TTestSymbology*>(properties.Symbology());
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(properties.BarCodeSymbologyClassName(), u"TTestSymbology");
    // A setting changed directly on the symbology, followed by its Changed(), is forwarded to the
    // properties' listener.
    test->BarCodeWidth = 7;
    test->SetModuleWidth(9);
    test->Changed();
    EXPECT_EQ(properties.Notified, 2) << "the symbology's change reaches the properties";

    properties.SetBarCodeSymbologyClass(TestSymbologyClass());
    properties.SetBarCodeSymbologyClass(nullptr);
    EXPECT_EQ(properties.Notified, 2) << "the current class and no class change nothing";
    EXPECT_EQ(properties.Symbology(), test);

    // Live is read before the switch, so the drop by one shows that the replaced TTestSymbology
    // was freed.
    const int generators = TTestGenerator::Live;
    properties.SetBarCodeSymbologyClass(EAN13Class());
    EXPECT_EQ(TTestGenerator::Live, generators - 1) << "the old symbology is freed";
    properties.SetBarCodeSymbologyClass(TestSymbologyClass());
    test = static_cast<TTestSymbology*>(properties.Symbology());
    EXPECT_EQ(test->BarCodeWidth, 100) << "a new object with its class's defaults";
    EXPECT_EQ(test->ModuleWidth(), 0);
    // The count is 2 from before, plus one for the switch to EAN-13 and one for the switch back.
    EXPECT_EQ(properties.Notified, 4);
}

// SetSymbology copies the source's settings into the properties' own object. The pointer and the
// class stay the same, and nullptr is ignored.
TEST(TqxBarCodeProperties, TheSymbologyWriterCopiesSettingsButNeverTheClass) {
    TqxBarCodeProperties properties(nullptr);
    TqxCustomBarCodeSymbology* own = properties.Symbology();
    const auto source = NewTestSymbology(6);
    source->SetModuleColor(clRed);
    properties.SetSymbology(source.get());
    EXPECT_EQ(properties.Symbology(), own);
    EXPECT_EQ(properties.BarCodeSymbologyClassName(), u"TqxBarCodeEAN13Symbology");
    EXPECT_EQ(own->ModuleWidth(), 6);
    EXPECT_EQ(own->ModuleColor(), clRed);
    properties.SetSymbology(nullptr);
    EXPECT_EQ(properties.Symbology(), own);
}

TEST(TqxBarCodeProperties, ChangeScaleScalesTheModuleWidthThroughItsWriter) {
    TCountedProperties properties;
    properties.SetModuleWidth(3);
    properties.Notified = 0;
    // ChangeScale(2, 1) turns width 3 into 6 through SetModuleWidth, which sends one notification
    // and records 2 as the scale numerator.
    properties.ChangeScale(2, 1);
    EXPECT_EQ(properties.ModuleWidth(), 6);
    EXPECT_EQ(properties.ScaleFactor().Numerator(), 2);
    EXPECT_EQ(properties.Notified, 1);
    properties.ChangeScale(1, 12);
    EXPECT_EQ(properties.ModuleWidth(), 1) << "MulDiv(6, 1, 12) is 1 (0.5 rounds up)";
    properties.SetModuleWidth(1);
    properties.Notified = 0;
    // 1 * 1 / 3 rounds to 0, and the writer lifts it back to 1, which is the current width.
    properties.ChangeScale(1, 3);
    EXPECT_EQ(properties.ModuleWidth(), 1) << "0 becomes 1";
    EXPECT_EQ(properties.Notified, 0) << "the width did not change";
}

TEST(TqxBarCodeProperties, AssignCopiesEverySettingConvertingTheModuleWidth) {
    TqxBarCodeProperties source(nullptr);
    // The default width of 2, scaled by 2/1, becomes 4, and the scale of 2/1 is recorded.
    source.ChangeScale(2, 1); // module width 4 at 2/1
    ASSERT_EQ(source.ModuleWidth(), 4);
    source.SetFitMode(ifmStretch);
    source.SetModuleColor(clGreen);
    source.SetRotationAngle(raMinus90);
    source.SetShowText(false);
    source.SetBarCodeSymbologyClass(TestSymbologyClass());
    source.Symbology()->SetModuleColor(clRed);

    TCountedProperties target;
    target.Assign(&source);
    // The target has no scale factor of its own, so Assign converts the width: 4 * 1 / 2 = 2.
    EXPECT_EQ(target.ModuleWidth(), 2) << "4 at 2/1 is 2 at 1/1";
    EXPECT_EQ(target.FitMode(), ifmStretch);
    EXPECT_EQ(target.ModuleColor(), clGreen);
    EXPECT_EQ(target.RotationAngle(), raMinus90);
    EXPECT_FALSE(target.ShowText());
    EXPECT_EQ(target.BarCodeSymbologyClass(), TestSymbologyClass());
    EXPECT_NE(target.Symbology(), source.Symbology()) << "an object of its own";
    EXPECT_EQ(target.Symbology()->ModuleColor(), clRed) << "with the source symbology's settings";
    // Assign brackets its writes and sends a single notification at the end, even though several
    // values change.
    EXPECT_EQ(target.Notified, 1) << "one notification when the bracket closes";

    target.Assign(&source);
    EXPECT_EQ(target.Notified, 2) << "an assignment always ends with one";
}

TEST(TqxBarCodeProperties, NameTheirEditorClassesAndFeatures) {
    const TqxBarCodeProperties properties(nullptr);
    EXPECT_EQ(properties.GetViewDataClass()->Name, u"TqxBarCodeViewData");
    EXPECT_EQ(properties.GetViewInfoClass()->Name, u"TqxBarCodeViewInfo");
    EXPECT_EQ(properties.GetContainerClass()->Name, u"TqxBarCode");
    // Both sets are compared as raw bit masks, so reordering either enumeration makes these checks
    // fail.
    EXPECT_EQ(properties.GetSpecialFeatures().Bits(), 1u << 4) << "esfMultiRow";
    EXPECT_EQ(properties.GetSupportedOperations().Bits(), 1u << 1) << "esoAutoHeight";
}

TEST(TqxBarCodeProperties, DestroyFreesTheSymbology) {
    const int generators = TTestGenerator::Live;
    {
        TqxBarCodeProperties properties(nullptr);
        properties.SetBarCodeSymbologyClass(TestSymbologyClass());
        EXPECT_EQ(TTestGenerator::Live, generators + 1);
    }
    // Leaving the scope destroys the properties, and with them their TTestSymbology, so Live
    // returns to where it started.
    EXPECT_EQ(TTestGenerator::Live, generators);
}

// The name is matched case-sensitively against registered classes only. Every name in the ignored
// table leaves both the object and the notification count alone.
TEST(TqxBarCodeProperties, TheClassNameSelectsARegisteredClassByItsExactName) {
    TCountedProperties properties;
    properties.SetBarCodeSymbologyClassName(u"TqxBarCodeQRCodeSymbology");
    EXPECT_EQ(properties.BarCodeSymbologyClassName(), u"TqxBarCodeQRCodeSymbology");
    const auto* qr = dynamic_cast<const TqxBarCodeQRCodeSymbology*>(properties.Symbology());
    ASSERT_NE(qr, nullptr);
    // A fresh QR Code symbology has byte compaction, level M and version 0.
    EXPECT_EQ(qr->CompactionMode(), qrmByte);
    EXPECT_EQ(qr->ErrorCorrectionLevel(), eclM);
    EXPECT_EQ(qr->Version(), 0);
    EXPECT_EQ(properties.Notified, 1);

    const struct {
        const char16_t* Name;
        const char* Why;
    } ignored[] = {
        {u"tqxbarcodeqrcodesymbology", "other letter case"},
        {u"QRCode", "a description, not a class name"},
        {u"", "the empty name"},
        {u"TqxBarCodeQRCodeSymbology", "the current class"},
        {u"TqxBarCodeITFTypeSymbology", "a symbology class that is not registered"},
        {u"TTestSymbology", "not registered either"},
    };
    for (const auto& name : ignored) {
        properties.SetBarCodeSymbologyClassName(name.Name);
        EXPECT_EQ(properties.Symbology(), qr) << name.Why;
        EXPECT_EQ(properties.Notified, 1) << name.Why;
    }
}

// Each switch makes a new object, so settings such as Version do not survive leaving a class and
// coming back to it.
TEST(TqxBarCodeProperties, SwitchingAwayAndBackForgetsTheSymbologysOwnSettings) {
    TqxBarCodeProperties properties(nullptr);
    properties.SetBarCodeSymbologyClassName(u"TqxBarCodeQRCodeSymbology");
    static_cast<TqxBarCodeQRCodeSymbology*>(properties.Symbology())->SetVersion(7);
    properties.SetBarCodeSymbologyClassName(u"TqxBarCode128Symbology");
    properties.SetBarCodeSymbologyClassName(u"TqxBarCodeQRCodeSymbology");
    EXPECT_EQ(static_cast<TqxBarCodeQRCodeSymbology*>(properties.Symbology())->Version(), 0);
}

TEST(TqxBarCodeProperties, TheLayoutStoresTheClassNameFirstAndOtherwiseOnlyChanges) {
    TqxBarCodeProperties properties(nullptr);
    // With every other property at its default, only the class name is written.
    EXPECT_EQ(WriteProperties(properties),
              "BarCodeSymbologyClassName = 'TqxBarCodeEAN13Symbology'\n")
        << "the class name has no default: always stored";

    properties.SetBarCodeSymbologyClassName(u"TqxBarCodeQRCodeSymbology");
    static_cast<TqxBarCodeQRCodeSymbology*>(properties.Symbology())->SetVersion(7);
    properties.SetFitMode(ifmFit);
    properties.SetModuleColor(clRed);
    properties.SetModuleWidth(5);
    properties.SetRotationAngle(raPlus90);
    properties.SetShowText(false);
    // The class name comes first, so reading the layout back creates the symbology before its
    // nested settings, such as Symbology.Version, are applied to it.
    EXPECT_EQ(WriteProperties(properties),
              "BarCodeSymbologyClassName = 'TqxBarCodeQRCodeSymbology'\n"
              "Symbology.Version = 7\n"
              "FitMode = ifmFit\n"
              "ModuleColor = clRed\n"
              "ModuleWidth = 5\n"
              "RotationAngle = raPlus90\n"
              "ShowText = False\n");
}
