// The published settings of the symbologies, as the form-layout writer stores them: a setting is
// left out while it holds its declared default, and one without a declared default is always
// written.

#include "barcode/linear/BarCode11.h"
#include "barcode/linear/BarCode128.h"
#include "barcode/linear/BarCode39.h"
#include "barcode/linear/BarCode93.h"
#include "barcode/linear/BarCodeEANUPC.h"
#include "barcode/linear/BarCodeInterleaved2Of5.h"
#include "barcode/linear/BarCodeMSI.h"
#include "barcode/qrcode/QRCodeSymbology.h"
#include "platform/rtl/LayoutWriter.h"
#include "tests/support/LinearTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Fits the plain function-pointer type of the cases' create field, and passes NewSymbology the
// argument 3 for every case.
template <class T> std::unique_ptr<TqxCustomBarCodeSymbology> New() {
    return NewSymbology<T>(3);
}

// Adapts a setter written for the concrete class T to the base class. If the case's create field
// makes another class, dynamic_cast to a reference throws std::bad_cast, so a mismatched case
// fails instead of changing the wrong object.
template <class T, class Setting> std::function<void(TqxCustomBarCodeSymbology&)> Set(Setting set) {
    return [set](TqxCustomBarCodeSymbology& symbology) { set(dynamic_cast<T&>(symbology)); };
}

} // namespace

TEST(BarCodePublished, LayoutWriterStoresWhatDiffersFromTheDefault) {
    using TQR = TqxBarCodeQRCodeSymbology;
    using TI25 = TqxBarCodeInterleaved2Of5Symbology;
    using T39 = TqxBarCode39Symbology;
    using T39E = TqxBarCode39ExtendedSymbology;
    using T11 = TqxBarCode11Symbology;
    using T128 = TqxBarCode128Symbology;
    // One case per symbology state. Stored is the exact text WriteProperties gives, a "Name =
    // value" line per written setting, and it is empty when every published setting holds its
    // default.
    const struct {
        const char* source;
        std::unique_ptr<TqxCustomBarCodeSymbology> (*create)();
        std::function<void(TqxCustomBarCodeSymbology&)> change; // none: as created
        std::string stored;
    } cases[] = {
        {"QR Code as created", New<TQR>, {}, ""},
        {"QR Code settings changed", New<TQR>, Set<TQR>([](TQR& s) {
             // All three settings differ from their defaults, so all three lines are expected.
             s.SetCompactionMode(qrmNumeric);
             s.SetErrorCorrectionLevel(eclH);
             s.SetVersion(7);
         }),
         "CompactionMode = qrmNumeric\nErrorCorrectionLevel = eclH\nVersion = 7\n"},
        {"QR Code level L only", New<TQR>,
         Set<TQR>([](TQR& s) { s.SetErrorCorrectionLevel(eclL); }),
         "ErrorCorrectionLevel = eclL\n"},
        {"Interleaved 2 of 5 as created", New<TI25>, {}, ""},
        {"Interleaved 2 of 5 without check digit, ratio 2.5", New<TI25>, Set<TI25>([](TI25& s) {
             // Both settings leave their defaults, so both are written. The float 2.5 is written
             // as "2.5".
             s.SetChecksum(false);
             s.SetWideNarrowRatio(2.5f);
         }),
         "Checksum = False\nWideNarrowRatio = 2.5\n"},
        {"Code 39 as created", New<T39>, {}, ""},
        {"Code 39 ratio 2", New<T39>, Set<T39>([](T39& s) { s.SetWideNarrowRatio(2.0f); }),
         "WideNarrowRatio = 2\n"},
        {"Code 39 full ASCII inherits both", New<T39E>, Set<T39E>([](T39E& s) {
             // The full ASCII class publishes the same two settings as Code 39, and both are
             // written once changed.
             s.SetChecksum(false);
             s.SetWideNarrowRatio(2.25f);
         }),
         "Checksum = False\nWideNarrowRatio = 2.25\n"},
        {"Code 11 publishes neither, though its ratio is 2", New<T11>,
         Set<T11>([](T11& s) { s.SetChecksum(false); }), ""},
        {"Code 128 has no declared default: always stored",
         New<T128>,
         {},
         "CharacterSet = csAuto\n"},
        {"Code 128 set C", New<T128>, Set<T128>([](T128& s) { s.SetCharacterSet(csC); }),
         "CharacterSet = csC\n"},
        {"EAN-13", New<TqxBarCodeEAN13Symbology>, {}, ""},
        {"EAN-8", New<TqxBarCodeEAN8Symbology>, {}, ""},
        {"UPC-A", New<TqxBarCodeUPCASymbology>, {}, ""},
        {"UPC-E", New<TqxBarCodeUPCESymbology>, {}, ""},
        {"Code 93", New<TqxBarCode93Symbology>, {}, ""},
        {"Code 93 full ASCII", New<TqxBarCode93ExtendedSymbology>, {}, ""},
        {"MSI", New<TqxBarCodeMSISymbology>, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // A fresh symbology per case, so no case's changes reach the next.
        const auto symbology = c.create();
        // The display settings are the holder's, never stored with the symbology.
        symbology->SetFitMode(ifmFit);
        symbology->SetShowText(false);
        if (c.change)
            c.change(*symbology);
        // The whole text is compared, so an extra, missing or reordered line fails the case.
        EXPECT_EQ(WriteProperties(*symbology), c.stored);
    }
}
