#include "barcode/linear/BarCodeITFTypeSymbology.h"

#include <algorithm>
#include <cmath>

void TqxBarCodeITFTypeSymbology::Assign(const TPersistent* source) {
    TqxCustomBarCodeSymbology::Assign(source);
    if (const auto* wideNarrow = dynamic_cast<const TqxBarCodeITFTypeSymbology*>(source)) {
        FChecksum = wideNarrow->FChecksum;
        FWideNarrowRatio = wideNarrow->FWideNarrowRatio;
    }
}

void TqxBarCodeITFTypeSymbology::SetChecksum(bool value) {
    if (value == FChecksum)
        return;
    FChecksum = value;
    Changed();
}

void TqxBarCodeITFTypeSymbology::SetWideNarrowRatio(float value) {
    // A NaN would pass any clamp and leave every wide element without a width.
    if (std::isnan(value))
        return;
    value = std::clamp(value, MinWideNarrowRatio, MaxWideNarrowRatio);
    if (value == FWideNarrowRatio)
        return;
    FWideNarrowRatio = value;
    Changed();
}

bool TqxBarCodeITFTypeSymbology::IsWideNarrowRatioStored() const {
    return FWideNarrowRatio != DefaultWideNarrowRatio;
}
