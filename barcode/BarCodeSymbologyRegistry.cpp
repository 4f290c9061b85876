/*
 * Builds the symbology registry lazily on the first GetRegisteredBarCodeSymbologies call and
 * registers thirteen classes under their descriptions in a sorted list. The registry is kept in a
 * module-level pointer until qxBarCodeUtilsShutdown releases it. Callers get a reference, which
 * stays valid only until that shut-down.
 */
#include "barcode/BarCodeSymbologyRegistry.h"

#include "barcode/linear/BarCode11.h"
#include "barcode/linear/BarCode128.h"
#include "barcode/linear/BarCode39.h"
#include "barcode/linear/BarCode93.h"
#include "barcode/linear/BarCodeEANUPC.h"
#include "barcode/linear/BarCodeInterleaved2Of5.h"
#include "barcode/linear/BarCodeMSI.h"
#include "barcode/qrcode/QRCodeSymbology.h"

#include <memory>

namespace {

// Freed at the latest when the program ends, for hosts that never shut the module down.
std::unique_ptr<TqxBarCodeSymbologyRegistry> gRegisteredBarCodeSymbologies;

// Registers the class's metaclass, typed as its TqxCustomBarCodeSymbology base, under a
// description.
template <class Symbology>
void RegisterSymbology(TqxBarCodeSymbologyRegistry& registry, const char16_t* description) {
    registry.Register(MetaClassOf<Symbology, TqxCustomBarCodeSymbology>(), description);
}

} // namespace

TqxBarCodeSymbologyRegistry& GetRegisteredBarCodeSymbologies() {
    // Later calls return the same registry without registering anything again.
    if (gRegisteredBarCodeSymbologies)
        return *gRegisteredBarCodeSymbologies;
    gRegisteredBarCodeSymbologies = std::make_unique<TqxBarCodeSymbologyRegistry>();
    TqxBarCodeSymbologyRegistry& registry = *gRegisteredBarCodeSymbologies;
    // Set before any entry is added.
    registry.SetSorted(true);
    RegisterSymbology<TqxBarCodeEAN13Symbology>(registry, u"CodeEAN13");
    RegisterSymbology<TqxBarCodeEAN8Symbology>(registry, u"CodeEAN8");
    RegisterSymbology<TqxBarCodeUPCASymbology>(registry, u"CodeUPCA");
    RegisterSymbology<TqxBarCodeUPCESymbology>(registry, u"CodeUPCE");
    RegisterSymbology<TqxBarCode128Symbology>(registry, u"Code128");
    RegisterSymbology<TqxBarCodeInterleaved2Of5Symbology>(registry, u"Interleaved2Of5");
    RegisterSymbology<TqxBarCode39Symbology>(registry, u"Code39");
    RegisterSymbology<TqxBarCode39ExtendedSymbology>(registry, u"Code39Extended");
    RegisterSymbology<TqxBarCode93Symbology>(registry, u"Code93");
    RegisterSymbology<TqxBarCode93ExtendedSymbology>(registry, u"Code93Extended");
    RegisterSymbology<TqxBarCodeMSISymbology>(registry, u"CodeMSI");
    RegisterSymbology<TqxBarCode11Symbology>(registry, u"Code11");
    RegisterSymbology<TqxBarCodeQRCodeSymbology>(registry, u"QRCode");
    return registry;
}

void qxBarCodeUtilsShutdown() {
    // Moving into a local clears the module pointer first, and the registry is destroyed when the
    // local goes out of scope; when none was made, nothing happens.
    const std::unique_ptr<TqxBarCodeSymbologyRegistry> registry =
        std::move(gRegisteredBarCodeSymbologies);
}
