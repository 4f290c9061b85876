#pragma once
// The settings base of the wide/narrow symbologies (Interleaved 2 of 5, Code 39, Code 11): whether
// a check character is added, and how wide a wide element is.

#include "barcode/core/BarCodeSymbology.h"
#include "platform/rtl/Published.h"

class TqxBarCodeITFTypeSymbology : public TqxCustomBarCodeSymbology {
public:
    static constexpr bool DefaultChecksum = true;
    static constexpr float DefaultWideNarrowRatio = 3.0f;
    static constexpr float MinWideNarrowRatio = 2.0f;
    static constexpr float MaxWideNarrowRatio = 3.0f;

    // Checksum true, WideNarrowRatio 3.0, without a change notification.
    TqxBarCodeITFTypeSymbology() = default;

    // The base's display settings from any symbology; Checksum and WideNarrowRatio too when the
    // source is a wide/narrow symbology. No change notification.
    void Assign(const TPersistent* source) override;

    // Whether the check character is added. Stored in the form layout when false.
    bool Checksum() const { return FChecksum; }
    // Stores a different value and calls Changed; an equal value does nothing.
    void SetChecksum(bool value);

    // The width of a wide element in module widths, 2.0 to 3.0.
    float WideNarrowRatio() const { return FWideNarrowRatio; }
    // Clamps the value to 2.0 .. 3.0 (a NaN changes nothing), then stores a different result and
    // calls Changed.
    void SetWideNarrowRatio(float value);
    // Whether the form layout stores WideNarrowRatio: when it is not 3.0.
    virtual bool IsWideNarrowRatioStored() const;

protected:
    // Settings classes that start from other values set these in their constructors.
    bool FChecksum = DefaultChecksum;
    float FWideNarrowRatio = DefaultWideNarrowRatio;
};

// Publishes Checksum (stored when false) and WideNarrowRatio (stored when IsWideNarrowRatioStored)
// for a wide/narrow symbology class that shows them in the form layout; its subclasses inherit
// them. For a namespace-scope constant's initialiser in the class's source file.
template <class Symbology> bool PublishChecksumAndWideNarrowRatio() {
    return TPublished<Symbology>()
        .Boolean(u"Checksum", &Symbology::Checksum, &Symbology::SetChecksum)
        .Default(Symbology::DefaultChecksum)
        .Real(u"WideNarrowRatio", &Symbology::WideNarrowRatio, &Symbology::SetWideNarrowRatio)
        .Stored(&Symbology::IsWideNarrowRatioStored)
        .Register();
}
