/*
 * Ties each test symbology to its generator class. TModuleGenerator lets a TModuleSymbology's
 * LongBars and LongBarExtra add to the base long-bar mask and replace its height. Settings() reads
 * the symbology currently lent to the generator, so these overrides run only while one is set.
 */
#include "tests/barcode/linear/LinearTestGenerators.h"

TqxCustomBarCodeGeneratorClass TModuleSymbology::GetGeneratorClass() const {
    return MetaClassOf<TModuleGenerator, TqxCustomBarCodeGenerator>();
}

TqxCustomBarCodeGeneratorClass TWideNarrowSymbology::GetGeneratorClass() const {
    return MetaClassOf<TWideNarrowGenerator, TqxCustomBarCodeGenerator>();
}

const TModuleSymbology& TModuleGenerator::Settings() const {
    return *static_cast<const TModuleSymbology*>(GetSymbology());
}

// An extra of 0 falls back to the base height. Otherwise, for example, a bar of 10 with extra 5
// and module width 2 gives 20.
float TModuleGenerator::GetLongBarHeight(float moduleWidth, float barHeight) {
    if (Settings().LongBarExtra == 0)
        return TqxBarCodeEANTypeGenerator::GetLongBarHeight(moduleWidth, barHeight);
    return barHeight + Settings().LongBarExtra * moduleWidth;
}

TqxBitArray TModuleGenerator::GetLongBarMask(const String& text) {
    TqxBitArray mask = TqxBarCodeEANTypeGenerator::GetLongBarMask(text);
    // Listed modules are marked on top of the base mask; at() throws for a module beyond the
    // mask's length.
    for (const int module : Settings().LongBars)
        mask.at(static_cast<std::size_t>(module)) = bit1;
    return mask;
}
