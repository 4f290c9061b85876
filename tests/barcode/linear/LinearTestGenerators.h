#pragma once
// Linear generators of the tests' own, one per family, whose text of '0' and '1' is its own row:
// each character becomes one element ('1' set), preceded by a start and followed by a stop
// pattern. Any other character is one they cannot encode.

#include "barcode/linear/BarCodeLinear.h"
#include "tests/support/LinearTestSupport.h"

#include <set>

struct TRowSettings {
    String Start;
    String Stop;
    int CharModules = 1; // elements per character; only the first is written
    int LeftQuietZone = 0;
    int RightQuietZone = 0;
};

class TModuleSymbology : public TqxCustomBarCodeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
    TRowSettings Row;
    std::set<int> LongBars; // modules that the long-bar mask marks
    float LongBarExtra = 0; // module widths that a long bar adds; 0 keeps the base's height
};

class TWideNarrowSymbology : public TqxBarCodeITFTypeSymbology {
public:
    TqxCustomBarCodeGeneratorClass GetGeneratorClass() const override;
    TRowSettings Row;
};

template <class Base, class Symbology> class TRowGenerator : public TOpenGenerator<Base> {
protected:
    const TRowSettings& Row() const { return static_cast<Symbology*>(this->FSymbology)->Row; }

    TqxBarCodeErrorType CheckText(const String& text) override {
        return text.find_first_not_of(u"01") == String::npos ? bceNone : bceInvalidCharacters;
    }
    int GetCharModuleCount() override { return Row().CharModules; }
    String GetStartPattern() override { return Row().Start; }
    String GetStopPattern() override { return Row().Stop; }
    void EncodeChar(const String& encodedText, TqxBitArray& bits, int index,
                    int& position) override {
        bits.at(static_cast<std::size_t>(position)) =
            encodedText.at(static_cast<std::size_t>(index - 1)) == u'1' ? bit1 : bit0;
        position += Row().CharModules;
    }
    int GetLeftQuietZone() override { return Row().LeftQuietZone; }
    int GetRightQuietZone() override { return Row().RightQuietZone; }
};

class TModuleGenerator : public TRowGenerator<TqxBarCodeEANTypeGenerator, TModuleSymbology> {
protected:
    float GetLongBarHeight(float moduleWidth, float barHeight) override;
    TqxBitArray GetLongBarMask(const String& text) override;

private:
    const TModuleSymbology& Settings() const;
};

class TWideNarrowGenerator
    : public TRowGenerator<TqxBarCodeITFTypeGenerator, TWideNarrowSymbology> {};

// The symbology's generator, as the test classes above open it up.
template <class Symbology> auto& OpenGenerator(Symbology& symbology) {
    if constexpr (std::is_base_of_v<TqxBarCodeITFTypeSymbology, Symbology>)
        return static_cast<TWideNarrowGenerator&>(*symbology.Generator());
    else
        return static_cast<TModuleGenerator&>(*symbology.Generator());
}
