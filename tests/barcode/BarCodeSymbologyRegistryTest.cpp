// The registry of the symbology classes: thirteen classes, sorted by description, found by their
// exact class name.

#include "barcode/BarCodeSymbologyRegistry.h"

#include "barcode/qrcode/QRCodeSymbology.h"

#include <gtest/gtest.h>
#include <vector>

// Checks that the registry holds exactly the expected classes in description order. For each entry
// it also checks that FindByClassName returns that same class, and that Create makes an object
// reporting that class name, with a generator.
TEST(BarCodeSymbologyRegistry, HoldsTheThirteenClassesSortedByDescription) {
    const TqxBarCodeSymbologyRegistry& registry = GetRegisteredBarCodeSymbologies();
    const struct {
        const char16_t* description;
        const char16_t* className;
    } expected[] = {
        {u"Code11", u"TqxBarCode11Symbology"},
        {u"Code128", u"TqxBarCode128Symbology"},
        {u"Code39", u"TqxBarCode39Symbology"},
        {u"Code39Extended", u"TqxBarCode39ExtendedSymbology"},
        {u"Code93", u"TqxBarCode93Symbology"},
        {u"Code93Extended", u"TqxBarCode93ExtendedSymbology"},
        {u"CodeEAN13", u"TqxBarCodeEAN13Symbology"},
        {u"CodeEAN8", u"TqxBarCodeEAN8Symbology"},
        {u"CodeMSI", u"TqxBarCodeMSISymbology"},
        {u"CodeUPCA", u"TqxBarCodeUPCASymbology"},
        {u"CodeUPCE", u"TqxBarCodeUPCESymbology"},
        {u"Interleaved2Of5", u"TqxBarCodeInterleaved2Of5Symbology"},
        {u"QRCode", u"TqxBarCodeQRCodeSymbology"},
    };
    // Asserted rather than expected, because the loop indexes expected by registry position and a
    // larger registry would read past the array.
    ASSERT_EQ(registry.Count(), static_cast<int>(std::size(expected)));
    EXPECT_TRUE(registry.Sorted());
    for (int i = 0; i < registry.Count(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        EXPECT_EQ(registry.Descriptions(i), expected[i].description);
        EXPECT_EQ(registry.Items(i)->Name, expected[i].className);
        // Lookup by name must give the same class object as the entry at that index.
        EXPECT_EQ(registry.FindByClassName(expected[i].className), registry.Items(i));
        // Every class creates a symbology of its own kind with its generator.
        const auto symbology = registry.Items(i)->Create();
        EXPECT_EQ(symbology->ClassName(), expected[i].className);
        EXPECT_NE(symbology->Generator(), nullptr);
    }
}

// Matching is exact and case-sensitive. A description ("QRCode"), a shortened name, other letter
// cases and the empty name all find nothing.
TEST(BarCodeSymbologyRegistry, FindsAClassByItsExactNameOnly) {
    const TqxBarCodeSymbologyRegistry& registry = GetRegisteredBarCodeSymbologies();
    EXPECT_EQ(registry.FindByClassName(u"TqxBarCodeQRCodeSymbology"),
              (MetaClassOf<TqxBarCodeQRCodeSymbology, TqxCustomBarCodeSymbology>()));
    for (const char16_t* name : {u"QRCode", u"tqxbarcodeqrcodesymbology",
                                 u"TQXBARCODEQRCODESYMBOLOGY", u"TqxBarCodeQRCode", u""})
        EXPECT_EQ(registry.FindByClassName(name), nullptr) << Utf8Encode(name);
}

// Both calls must return the same object. Registering an already registered class again is
// ignored: the count stays 13 and the last description stays "QRCode" rather than "Again".
TEST(BarCodeSymbologyRegistry, IsMadeOnceAndRegisteringAgainChangesNothing) {
    TqxBarCodeSymbologyRegistry& first = GetRegisteredBarCodeSymbologies();
    TqxBarCodeSymbologyRegistry& second = GetRegisteredBarCodeSymbologies();
    EXPECT_EQ(&first, &second);
    first.Register(MetaClassOf<TqxBarCodeQRCodeSymbology, TqxCustomBarCodeSymbology>(), u"Again");
    EXPECT_EQ(second.Count(), 13);
    EXPECT_EQ(second.Descriptions(12), u"QRCode");
}

TEST(BarCodeSymbologyRegistry, ShutDownFreesItAndALaterCallMakesItAgain) {
    GetRegisteredBarCodeSymbologies();
    // Shutdown frees the registry, and the second call checks that shutting down with nothing left
    // to free is harmless.
    qxBarCodeUtilsShutdown();
    qxBarCodeUtilsShutdown(); // nothing left to free
    // The next access builds the registry again with all 13 classes, which also leaves it ready
    // for later tests.
    EXPECT_EQ(GetRegisteredBarCodeSymbologies().Count(), 13);
}
