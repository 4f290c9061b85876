#pragma once
// The properties of the barcode editor: the display settings of the symbol, the current
// symbology object and the choice of its class. They drive a standalone barcode control and any
// in-place barcode editor that a container creates from them.

#include "barcode/core/BarCodeSymbology.h"
#include "barcode/core/BarCodeTypes.h"
#include "platform/editcontrols/EditProperties.h"
#include "platform/editcontrols/EditTypes.h"
#include "platform/graphics/Color.h"

#include <memory>

class TqxCustomBarCodeProperties : public TqcCustomEditProperties {
public:
    // Selects the EAN-13 symbology; fit mode ifmNormal, module colour 0 (black), module width
    // 0, rotation ra0, text hidden.
    explicit TqxCustomBarCodeProperties(TPersistent* owner);
    // Frees the symbology (the field is empty first).
    ~TqxCustomBarCodeProperties() override;

    // The base step, then the module width scaled by m / d through its writer.
    void ChangeScale(int m, int d) override;
    TqcCustomEditViewDataClass GetViewDataClass() const override;
    TqcCustomEditClass GetContainerClass() const override;
    TqcCustomEditViewInfoClass GetViewInfoClass() const override;
    // The inherited sets plus esfMultiRow / plus esoAutoHeight.
    TqcEditSpecialFeatures GetSpecialFeatures() const override;
    TqcEditSupportedOperations GetSupportedOperations() const override;
    // Bound to the symbology's OnChanged: a change of its own settings is a change of these
    // properties.
    virtual void SymbologyChanged(TObject* sender);

    // The class of the current symbology. Selecting another class replaces the symbology with a
    // new object of that class, with that class's defaults; nullptr and the current class
    // change nothing.
    TqxCustomBarCodeSymbologyClass BarCodeSymbologyClass() const { return FBarCodeSymbologyClass; }
    void SetBarCodeSymbologyClass(TqxCustomBarCodeSymbologyClass value);
    // The current symbology's class name; the writer selects the registered symbology class of
    // exactly that name (letter case included). A name that no registered class has changes
    // nothing.
    String BarCodeSymbologyClassName() const;
    void SetBarCodeSymbologyClassName(const String& value);
    // The writer copies the settings of the given symbology into the current one (whose class
    // stays); nullptr changes nothing.
    TqxCustomBarCodeSymbology* Symbology() const { return FSymbology.get(); }
    void SetSymbology(const TqxCustomBarCodeSymbology* value);

    // Each writer stores a value that differs from the present one and calls Changed.
    TqxBarCodeFitMode FitMode() const { return FFitMode; }
    void SetFitMode(TqxBarCodeFitMode value);
    TColor ModuleColor() const { return FModuleColor; }
    void SetModuleColor(TColor value);
    // Pixels per module at the properties' scale factor; the writer makes anything below 1 a 1.
    int ModuleWidth() const { return FModuleWidth; }
    void SetModuleWidth(int value);
    TqcRotationAngle RotationAngle() const { return FRotationAngle; }
    void SetRotationAngle(TqcRotationAngle value);
    bool ShowText() const { return FShowText; }
    void SetShowText(bool value);

protected:
    // The base step; then, from other barcode properties and through the writers, fit mode,
    // module colour, module width (converted from the source's scale factor to this one's),
    // rotation, text, the symbology class and the symbology's settings.
    void AssignSettings(const TqcCustomEditProperties* source) override;

private:
    template <class T> void Store(T& field, T value);

    TqxCustomBarCodeSymbologyClass FBarCodeSymbologyClass = nullptr;
    TqxBarCodeFitMode FFitMode = ifmNormal;
    TColor FModuleColor = 0;
    int FModuleWidth = 0;
    bool FShowText = false;
    std::unique_ptr<TqxCustomBarCodeSymbology> FSymbology;
    TqcRotationAngle FRotationAngle = ra0;
};

class TqxBarCodeProperties : public TqxCustomBarCodeProperties {
public:
    // The inherited construction, then module width 2 and the text shown.
    explicit TqxBarCodeProperties(TPersistent* owner);
};
