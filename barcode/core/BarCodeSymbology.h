#pragma once
// The base of all symbology settings: the display settings that every symbology shares, a change
// notification, and a generator of the symbology's kind to which every size and paint request
// goes, with the symbology lent for the call.

#include "barcode/core/BarCodeGenerator.h"
#include "barcode/core/BarCodePainter.h"
#include "barcode/core/BarCodeTypes.h"
#include "platform/editors/Canvas.h"
#include "platform/graphics/Color.h"
#include "platform/rtl/Classes.h"

#include <memory>

class TqxCustomBarCodeSymbology;

// A symbology class reference: its name and a factory that constructs and then runs
// AfterConstruction.
using TqxCustomBarCodeSymbologyClass = const TMetaClass<TqxCustomBarCodeSymbology>*;

class TqxCustomBarCodeSymbology : public TPersistent {
public:
    // ShowText is true; fit mode ifmNormal, module colour 0 (black), module width 0 and no change
    // callback. The generator comes with AfterConstruction.
    TqxCustomBarCodeSymbology() = default;
    // Frees the generator (the field is empty first), then the object.
    ~TqxCustomBarCodeSymbology() override;
    TqxCustomBarCodeSymbology(const TqxCustomBarCodeSymbology&) = delete;
    TqxCustomBarCodeSymbology& operator=(const TqxCustomBarCodeSymbology&) = delete;

    // The second step of construction, which the class reference's factory runs: creates the
    // generator of the class that GetGeneratorClass names. A virtual call, which C++ does not
    // dispatch inside a constructor; a generator that already exists is kept.
    void AfterConstruction();

    // From another symbology of any kind: the four display settings, without a notification (the
    // change callback stays). Any other source goes the persistent-object way, which raises
    // "Cannot assign a %s to a %s" for a source that cannot assign itself.
    void Assign(const TPersistent* source) override;
    // Calls OnChanged with this symbology as sender, when one is set. Called by the writers of the
    // published settings of the subclasses.
    virtual void Changed();
    // The generator class of this symbology's kind; reads nothing of the instance.
    virtual TqxCustomBarCodeGeneratorClass GetGeneratorClass() const = 0;

    // The display settings, written by their holder before every size and paint: plain fields,
    // without a change notification.
    TqxBarCodeFitMode FitMode() const { return FFitMode; }
    void SetFitMode(TqxBarCodeFitMode value) { FFitMode = value; }
    TColor ModuleColor() const { return FModuleColor; }
    void SetModuleColor(TColor value) { FModuleColor = value; }
    int ModuleWidth() const { return FModuleWidth; }
    void SetModuleWidth(int value) { FModuleWidth = value; }
    bool ShowText() const { return FShowText; }
    void SetShowText(bool value) { FShowText = value; }
    const TNotifyEvent& OnChanged() const { return FOnChanged; }
    void SetOnChanged(TNotifyEvent value) { FOnChanged = std::move(value); }

    TqxCustomBarCodeGenerator* Generator() const { return FGenerator.get(); }

    // The generator's CalculateSize with this symbology.
    TqxBarCodeErrorType CalculateSize(const String& text, const TFont& font, int& width,
                                      int& height);
    // The generator's Paint with this symbology.
    TqxBarCodeErrorType DoPaint(TqxBarCodeCustomPainter* painter, const TRect& bounds,
                                const String& text, const TFont& font);
    // DoPaint through a painter on the canvas, which lives for this call only.
    TqxBarCodeErrorType Paint(TqcCanvas* canvas, const TRect& bounds, const String& text,
                              const TFont& font);

protected:
    // The writer rule of every published setting: the value goes into the field and Changed
    // follows, unless the field holds it already.
    template <class T> void Store(T& field, T value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }

private:
    TqxBarCodeFitMode FFitMode = ifmNormal;
    TColor FModuleColor = 0;
    int FModuleWidth = 0;
    bool FShowText = true;
    TNotifyEvent FOnChanged;
    std::unique_ptr<TqxCustomBarCodeGenerator> FGenerator;
};
