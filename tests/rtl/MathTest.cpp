#include "platform/rtl/Math.h"

#include <gtest/gtest.h>

TEST(Round, TiesGoToTheEvenNeighbour) {
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},    {150.5, 150}, {151.5, 152},
                 {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << c.value;
}

TEST(Trunc, DropsTheFractionTowardsZero) {
    EXPECT_EQ(Trunc(-19.5), -19);
    EXPECT_EQ(Trunc(19.99), 19);
    EXPECT_EQ(Trunc(-0.3), 0);
}

TEST(MulDiv, RoundsHalvesAwayFromZeroAndFlagsOverflow) {
    const struct {
        std::int32_t a, b, c, expected;
    } cases[] = {
        {5, 3, 2, 8},              // 7.5 -> 8
        {-5, 3, 2, -8},            // -7.5 -> -8
        {7, 1, 3, 2},              // 2.33 -> 2
        {13, 144, 96, 20},         // 19.5 -> 20: a font height scaled to 144 pixels per inch
        {2'000'000'000, 4, 2, -1}, // 4e9 does not fit in 32 bits
        {1, 1, 0, -1},             // division by zero
        {2'000'000'000, 3, 3, 2'000'000'000}, // the 64-bit intermediate holds 6e9
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}
