/*
 * Copies and sets the shared wide/narrow settings; every setter goes through Store, so only a
 * changed value triggers a change notification.
 */
#include "barcode/linear/BarCodeITFTypeSymbology.h"

#include <algorithm>
#include <cmath>

void TqxBarCodeITFTypeSymbology::Assign(const TPersistent* source) {
    TqxCustomBarCodeSymbology::Assign(source);
    // A source of another symbology type leaves Checksum and WideNarrowRatio as they were; only
    // the base's settings are copied from it.
    if (const auto* wideNarrow = dynamic_cast<const TqxBarCodeITFTypeSymbology*>(source)) {
        FChecksum = wideNarrow->FChecksum;
        FWideNarrowRatio = wideNarrow->FWideNarrowRatio;
    }
}

void TqxBarCodeITFTypeSymbology::SetChecksum(bool value) {
    Store(FChecksum, value);
}

void TqxBarCodeITFTypeSymbology::SetWideNarrowRatio(float value) {
    // A NaN would pass any clamp and leave every wide element without a width.
    if (std::isnan(value))
        return;
    Store(FWideNarrowRatio, std::clamp(value, MinWideNarrowRatio, MaxWideNarrowRatio));
}

bool TqxBarCodeITFTypeSymbology::IsWideNarrowRatioStored() const {
    return FWideNarrowRatio != DefaultWideNarrowRatio;
}
