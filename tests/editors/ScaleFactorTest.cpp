/*
 * Checks that TqxScaleFactor keeps a reduced, positive fraction that starts at 1/1, and that Apply
 * rescales a value held at a source factor to this factor, rounding halves away from zero.
 */
#include "platform/editors/ScaleFactor.h"

#include <gtest/gtest.h>

namespace {

// Builds a factor through Assign, so that table rows can name one by its fraction.
TqxScaleFactor Factor(int numerator, int denominator) {
    TqxScaleFactor factor;
    factor.Assign(numerator, denominator);
    return factor;
}

} // namespace

TEST(TqxScaleFactor, StartsAtOneAndKeepsItsFractionReduced) {
    TqxScaleFactor factor;
    EXPECT_EQ(factor.Numerator(), 1);
    EXPECT_EQ(factor.Denominator(), 1);
    EXPECT_FALSE(factor.Assigned());

    // 144/96 reduces by their common divisor 48 to 3/2.
    factor.Assign(144, 96);
    EXPECT_EQ(factor.Numerator(), 3);
    EXPECT_EQ(factor.Denominator(), 2);
    EXPECT_TRUE(factor.Assigned());

    factor.Change(4, 3); // 3/2 * 4/3
    EXPECT_EQ(factor.Numerator(), 2);
    EXPECT_EQ(factor.Denominator(), 1);
    factor.Change(1, 2);
    EXPECT_FALSE(factor.Assigned()) << "2/1 * 1/2 is 1/1 again";

    // Both calls leave the 1/1 reached above, so the factor still equals a default one.
    factor.Assign(0, 5);
    factor.Change(-1, 2);
    EXPECT_EQ(factor, TqxScaleFactor{}) << "factors that are not positive are ignored";
}

TEST(TqxScaleFactor, ApplyConvertsFromTheSourceFactor) {
    struct Case {
        TqxScaleFactor Target;
        int Value, SourceNumerator, SourceDenominator;
        int Expected;
        const char* Why;
    };
    const Case cases[] = {
        {Factor(1, 1), 4, 2, 1, 2, "held at 2/1, shown at 1/1: halved"},
        {Factor(2, 1), 4, 1, 1, 8, "held at 1/1, shown at 2/1: doubled"},
        {Factor(3, 2), 5, 3, 2, 5, "equal factors: unchanged"},
        {Factor(3, 2), 5, 6, 4, 5, "equal once reduced: unchanged"},
        {Factor(3, 2), 5, 1, 1, 8, "MulDiv(5, 3, 2) = 7.5, rounded away from zero"},
        {Factor(1, 1), 3, 2, 1, 2, "MulDiv(3, 1, 2) = 1.5 gives 2"},
        {Factor(2, 1), 15, 1, 1, 30, "n scaled is Apply(n, 1, 1)"},
        {Factor(1, 1), 15, 1, 1, 15, "1/1: n itself"},
        {Factor(2, 1), 7, 0, 1, 7, "no source factor: unchanged"},
    };
    // Apply gives Value * Target / Source: 4 * (1/1) / (2/1) = 2, and 5 * (3/2) / (1/1) = 7.5,
    // which rounds to 8.
    for (const Case& c : cases)
        EXPECT_EQ(c.Target.Apply(c.Value, c.SourceNumerator, c.SourceDenominator), c.Expected)
            << c.Why;
}
