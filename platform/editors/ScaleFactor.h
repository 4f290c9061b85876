#pragma once
// A scale factor: the fraction Numerator / Denominator by which sizes designed at 1 / 1 are shown.
// An editor and its properties each hold one; a value held at one factor is converted to another
// with Apply.

class TqxScaleFactor {
public:
    int Numerator() const { return FNumerator; }
    int Denominator() const { return FDenominator; }

    // True when the factor is not 1 / 1.
    bool Assigned() const { return FNumerator != FDenominator; }

    // Sets the factor to numerator / denominator, reduced. Both must be positive; anything else
    // leaves the factor as it was.
    void Assign(int numerator, int denominator);
    // Multiplies the factor by m / d (the rescaling of a control), reduced; m and d as in Assign.
    void Change(int m, int d);

    // value, held at the factor sourceNumerator / sourceDenominator, converted to this factor:
    // unchanged when the two factors are equal, else MulDiv(value, N * Ds, D * Ns) with that
    // fraction reduced. Apply(n, 1, 1) is n at this factor. A source factor that is not positive
    // leaves value as it is.
    int Apply(int value, int sourceNumerator, int sourceDenominator) const;

    bool operator==(const TqxScaleFactor&) const = default;

private:
    int FNumerator = 1;
    int FDenominator = 1;
};
