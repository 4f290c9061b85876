/*
 * Keeps the barcode display settings and owns the current symbology object. Every scalar writer
 * goes through Store, which writes and calls Changed only when the value differs, and the
 * symbology's OnChanged is routed to Changed too. Selecting a class replaces the owned object with
 * a fresh one, and AssignSettings copies another barcode properties object through the same
 * writers. The class getters name the view data, container and view info classes that the editor
 * framework builds from these properties.
 */
#include "barcode/control/qxBarCodeProperties.h"

#include "barcode/BarCodeSymbologyRegistry.h"
#include "barcode/control/qxBarCode.h"
#include "barcode/control/qxBarCodeViewData.h"
#include "barcode/control/qxBarCodeViewInfo.h"
#include "barcode/linear/BarCodeEANUPC.h"
#include "platform/graphics/GraphicsPublished.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Published.h"

TqxCustomBarCodeProperties::TqxCustomBarCodeProperties(TPersistent* owner)
    : TqcCustomEditProperties(owner) {
    // FBarCodeSymbologyClass is still nullptr here, so this always creates the EAN-13 object;
    // without it Symbology() would stay empty until a class is chosen.
    SetBarCodeSymbologyClass(MetaClassOf<TqxBarCodeEAN13Symbology, TqxCustomBarCodeSymbology>());
}

TqxCustomBarCodeProperties::~TqxCustomBarCodeProperties() {
    // The symbology's OnChanged handler captures this object; it is freed here, in the body,
    // before the base part of the properties is destroyed.
    FSymbology.reset();
}

// An equal value returns before Changed, so writing the current value, or a value that a writer
// clamps to it, notifies nobody: SetModuleWidth(0) with width 1 stores max(0, 1) = 1 and stops
// here.
template <class T> void TqxCustomBarCodeProperties::Store(T& field, T value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TqxCustomBarCodeProperties::ChangeScale(int m, int d) {
    TqcCustomEditProperties::ChangeScale(m, d);
    // Goes through the writer, so a change notifies and the result never drops below 1; width 2
    // with m = 144 and d = 96 becomes 3.
    SetModuleWidth(MulDiv(FModuleWidth, m, d));
}

void TqxCustomBarCodeProperties::AssignSettings(const TqcCustomEditProperties* source) {
    TqcCustomEditProperties::AssignSettings(source);
    const auto* barCode = dynamic_cast<const TqxCustomBarCodeProperties*>(source);
    if (barCode == nullptr)
        return;
    SetFitMode(barCode->FitMode());
    SetModuleColor(barCode->ModuleColor());
    const TqxScaleFactor& from = barCode->ScaleFactor();
    SetModuleWidth(
        ScaleFactor().Apply(barCode->ModuleWidth(), from.Numerator(), from.Denominator()));
    SetRotationAngle(barCode->RotationAngle());
    SetShowText(barCode->ShowText());
    // The class comes before the settings: a new class replaces the object with one holding that
    // class's defaults, so settings copied first would be lost with the old object.
    SetBarCodeSymbologyClass(barCode->BarCodeSymbologyClass());
    SetSymbology(barCode->Symbology());
}

TqcCustomEditViewDataClass TqxCustomBarCodeProperties::GetViewDataClass() const {
    return MetaClassOf<TqxBarCodeViewData, TqcCustomEditViewData, TqcCustomEditProperties*,
                       TqcCustomEditStyle*, bool>();
}

TqcCustomEditClass TqxCustomBarCodeProperties::GetContainerClass() const {
    return MetaClassOf<TqxBarCode, TqcCustomEdit, TComponent*, bool>();
}

TqcCustomEditViewInfoClass TqxCustomBarCodeProperties::GetViewInfoClass() const {
    return MetaClassOf<TqxBarCodeViewInfo, TqcCustomEditViewInfo>();
}

TqcEditSpecialFeatures TqxCustomBarCodeProperties::GetSpecialFeatures() const {
    return TqcCustomEditProperties::GetSpecialFeatures() + TqcEditSpecialFeatures{esfMultiRow};
}

TqcEditSupportedOperations TqxCustomBarCodeProperties::GetSupportedOperations() const {
    return TqcCustomEditProperties::GetSupportedOperations() +
           TqcEditSupportedOperations{esoAutoHeight};
}

void TqxCustomBarCodeProperties::SymbologyChanged(TObject* /*sender*/) {
    Changed();
}

void TqxCustomBarCodeProperties::SetBarCodeSymbologyClass(TqxCustomBarCodeSymbologyClass value) {
    if (value == nullptr || value == FBarCodeSymbologyClass)
        return;
    // The new symbology is made before anything changes, so that a failure leaves the current
    // class and object in place.
    std::unique_ptr<TqxCustomBarCodeSymbology> created = value->Create();
    // Changes to the new object's own settings reach these properties as Changed.
    created->SetOnChanged([this](TObject* sender) { SymbologyChanged(sender); });
    FBarCodeSymbologyClass = value;
    // The old object stays alive in previous until this method returns, so it is freed only after
    // Changed has run with FSymbology already pointing at the new one.
    const std::unique_ptr<TqxCustomBarCodeSymbology> previous = std::move(FSymbology);
    FSymbology = std::move(created);
    Changed();
}

String TqxCustomBarCodeProperties::BarCodeSymbologyClassName() const {
    return FSymbology ? FSymbology->ClassName() : String();
}

void TqxCustomBarCodeProperties::SetBarCodeSymbologyClassName(const String& value) {
    // The lookup's result goes straight to the class writer, which ignores nullptr and the current
    // class.
    SetBarCodeSymbologyClass(GetRegisteredBarCodeSymbologies().FindByClassName(value));
}

void TqxCustomBarCodeProperties::SetSymbology(const TqxCustomBarCodeSymbology* value) {
    // Assign copies settings only; the owned object and its class stay, and with no symbology yet
    // nothing is copied.
    if (FSymbology && value != nullptr)
        FSymbology->Assign(value);
}

// ifmFill lies outside the barcode's fit modes; the writer keeps the mode it has.
void TqxCustomBarCodeProperties::SetFitMode(TqxBarCodeFitMode value) {
    // Any value ordered after ifmFit, ifmFill among them, is dropped without a notification.
    if (value <= ifmFit)
        Store(FFitMode, value);
}

void TqxCustomBarCodeProperties::SetModuleColor(TColor value) {
    Store(FModuleColor, value);
}

void TqxCustomBarCodeProperties::SetModuleWidth(int value) {
    // A width of 0 or -3 is stored as 1.
    Store(FModuleWidth, std::max(value, 1));
}

void TqxCustomBarCodeProperties::SetRotationAngle(TqcRotationAngle value) {
    Store(FRotationAngle, value);
}

void TqxCustomBarCodeProperties::SetShowText(bool value) {
    Store(FShowText, value);
}

TqxBarCodeProperties::TqxBarCodeProperties(TPersistent* owner)
    : TqxCustomBarCodeProperties(owner) {
    // Both values differ from the base defaults of 0 and false, so each writer stores its value
    // and calls Changed.
    SetModuleWidth(2);
    SetShowText(true);
}

namespace {

// Stream names for the four fit modes that the writer accepts; ifmFill has none.
constexpr std::u16string_view kFitModeNames[] = {u"ifmNormal", u"ifmStretch",
                                                 u"ifmProportionalStretch", u"ifmFit"};

// The order is the order in which a layout stores them: the symbology class before the
// symbology's own settings, so that reading in order selects the class first.
const bool kBarCodePropertiesPublished =
    TPublished<TqxBarCodeProperties>()
        .Text(u"BarCodeSymbologyClassName", &TqxBarCodeProperties::BarCodeSymbologyClassName,
              &TqxBarCodeProperties::SetBarCodeSymbologyClassName)
        .Object(u"Symbology", &TqxBarCodeProperties::Symbology)
        .Enumeration(u"FitMode", &TqxBarCodeProperties::FitMode, &TqxBarCodeProperties::SetFitMode,
                     kFitModeNames)
        .Default(ifmNormal)
        .Integer(u"ModuleColor", &TqxBarCodeProperties::ModuleColor,
                 &TqxBarCodeProperties::SetModuleColor)
        .Idents(ColorIdents())
        .Default(0)
        .Integer(u"ModuleWidth", &TqxBarCodeProperties::ModuleWidth,
                 &TqxBarCodeProperties::SetModuleWidth)
        .Default(2)
        .Enumeration(u"RotationAngle", &TqxBarCodeProperties::RotationAngle,
                     &TqxBarCodeProperties::SetRotationAngle, TqcRotationAngleNames)
        .Default(ra0)
        .Boolean(u"ShowText", &TqxBarCodeProperties::ShowText, &TqxBarCodeProperties::SetShowText)
        .Default(true)
        .Register();

} // namespace
