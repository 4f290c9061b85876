/*
 * Tests the penalty scorer rule by rule on hand-made lines, then as a whole against
 * ReferencePenalty, which scores module by module. The helpers pack one line of up to 64 modules
 * into a single-word TLineBits. They pass the number of positions to score: n - 1 neighbouring
 * pairs for runs, n - 10 eleven-module windows and n - 14 fifteen-module windows for finder-like
 * patterns. The grid tests plant runs and blocks in a checkerboard, then compare full totals and
 * the early-stop limit on random grids of several sizes.
 */
#include "barcode/qrcode/QRCodePenalty.h"

#include "tests/support/QRCodeTestSymbols.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace QRCode;

namespace {

using Bits = TLineBits<1>;

// A line of up to 64 modules from '0' and '1' characters, first module first.
Bits Line(const std::string& modules) {
    // Module x becomes bit x of the first word. With a single 64-bit word, a line holds at most 64
    // modules.
    TLine line{};
    for (std::size_t x = 0; x < modules.size(); ++x)
        if (modules[x] == '1')
            line[0] |= std::uint64_t{1} << x;
    return Bits::Of(line);
}

int Rule1(const std::string& modules) {
    return CalculatePenaltyRule1(Line(modules), Bits::Of(LowBits(int(modules.size()) - 1)));
}

int Rule3(const std::string& modules) {
    const int n = static_cast<int>(modules.size());
    return CalculatePenaltyRule3(Line(modules), Bits::Of(LowBits(n - 10)),
                                 Bits::Of(LowBits(n - 14)));
}

// A checkerboard scores nothing: no runs, no blocks, no finder-like windows, half of it dark.
// Planted runs start and end next to light modules where (x + y) is odd.
TModuleGrid Checkerboard(int n) {
    TModuleGrid grid(n);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            grid.Set(x, y, (x + y) % 2 == 0);
    return grid;
}

void SetRow(TModuleGrid& grid, int y, int x0, int length) {
    for (int x = x0; x < x0 + length; ++x)
        grid.Set(x, y, true);
}

void SetColumn(TModuleGrid& grid, int x, int y0, int length) {
    for (int y = y0; y < y0 + length; ++y)
        grid.Set(x, y, true);
}

} // namespace

TEST(QRCodePenalty, RunsOfOneLine) {
    struct Row {
        std::string line;
        int points;
        const char* why;
    } rows[] = {
        {"0101111101010", 3, "five dark: 3"},
        {"0101111010101", 0, "four dark: 0"},
        {"1011111110101", 5, "seven dark: 5"},
        {"0000001111111", 4 + 5, "six light, then seven dark"},
        {"1111100000111", 3 + 3, "runs of five of both colours, back to back"},
        {"1111111111111", 11, "the whole line of 13"},
        {"0101010101010", 0, "no run"},
    };
    // A run of five scores 3, and each further module adds 1. Seven score 5, six light score 4,
    // and thirteen score 3 + 8 = 11.
    for (const auto& r : rows)
        EXPECT_EQ(Rule1(r.line), r.points) << r.why;
}

TEST(QRCodePenalty, FinderLikeWindowsOfOneLine) {
    struct Row {
        std::string line;
        int points;
        const char* why;
    } rows[] = {
        {"00001011101", 40, "light side first, 11 modules"},
        {"10111010000", 40, "light side last, 11 modules"},
        {"000010111010000", 120,
         "light on both sides: both 11-module windows and the 15-module one"},
        {"1011101000", 0, "needs a fourth light module beyond the edge"},
        {"0001011101", 0, "needs a fourth light module before the edge"},
        {"110000101110100001", 120, "inside a longer line"},
        {"00001011101000010111010000", 40 * 6,
         "two patterns sharing their light middle: 3 windows each"},
        {"00001111101", 0, "wrong core"},
    };
    // Each matching window scores 40. The four light modules on one side must lie inside the line;
    // the edge does not count as light.
    for (const auto& r : rows)
        EXPECT_EQ(Rule3(r.line), r.points) << r.why;
}

TEST(QRCodePenalty, BlocksOfTwoLines) {
    const Bits pairs = Bits::Of(LowBits(7));
    // Only column pairs 0-1 and 1-2 are dark in both lines, giving two 2 × 2 blocks at 3 points
    // each. Every later pair mixes colours.
    EXPECT_EQ(CalculatePenaltyRule2(Line("11100101"), Line("11101101"), pairs), 3 * 2 + 0);
    // Two all-light lines of 8 modules have 7 neighbouring pairs, and every pair forms a block: 3
    // × 7 = 21.
    EXPECT_EQ(CalculatePenaltyRule2(Line("00000000"), Line("00000000"), pairs), 3 * 7);
    EXPECT_EQ(CalculatePenaltyRule2(Line("10101010"), Line("01010101"), pairs), 0);
}

TEST(QRCodePenalty, DarkProportion) {
    struct Row {
        int dark, points;
        const char* why;
    } rows[] = {
        // version 1, 441 modules
        {221, 0, "50.1 %"},
        {262, 0, "59.4 %: x = 9"},
        {263, 10, "59.6 %: x = 10"},
        {285, 20, "64.6 %: x = 15"},
        {179, 0, "40.6 %: x = -9"},
        {178, 10, "40.4 %: x = -10"},
        {0, 90, "all light: x = -50"},
        {441, 90, "all dark: x = 50"},
    };
    // The rows trace the steps: |x| of 9 scores 0, 10 scores 10, 15 scores 20 and 50 scores 90. So
    // the score grows by 10 for each further 5 of deviation past 5.
    for (const auto& r : rows)
        EXPECT_EQ(CalculatePenaltyRule4(r.dark, 21), r.points) << r.why;
}

TEST(QRCodePenalty, RunsEndWithTheirLineAndTheLastLinesKeepTheirFinalRun) {
    struct Row {
        int points;
        const char* why;
        void (*plant)(TModuleGrid&);
    } rows[] = {
        {0, "checkerboard", [](TModuleGrid&) {}},
        {3, "five dark at the end of row 4, scored when row 5 begins",
         [](TModuleGrid& g) { SetRow(g, 4, 16, 5); }},
        {5, "seven dark inside row 10", [](TModuleGrid& g) { SetRow(g, 10, 6, 7); }},
        {0, "five dark at the end of the bottom row", [](TModuleGrid& g) { SetRow(g, 20, 16, 5); }},
        {3, "five dark at the start of the bottom row",
         [](TModuleGrid& g) { SetRow(g, 20, 0, 5); }},
        {3, "five dark at the end of column 4", [](TModuleGrid& g) { SetColumn(g, 4, 16, 5); }},
        {0, "five dark at the end of the rightmost column",
         [](TModuleGrid& g) { SetColumn(g, 20, 16, 5); }},
        {12 + 3 + 3,
         "a dark 3 x 3 square: four blocks, and a run of five through its middle row "
         "and one through its middle column",
         [](TModuleGrid& g) {
             for (int y = 8; y < 11; ++y)
                 SetRow(g, y, 8, 3);
         }},
    };
    for (const auto& r : rows) {
        // Each row plants into a fresh checkerboard, so only its own pattern scores.
        TModuleGrid grid = Checkerboard(21);
        r.plant(grid);
        EXPECT_EQ(CalculatePenalty(grid), r.points) << r.why;
        // The word-parallel scorer and the module-by-module reference must both reach the listed
        // points.
        EXPECT_EQ(ReferencePenalty(grid.ToBitArray()), r.points) << r.why;
    }
}

TEST(QRCodePenalty, TotalEqualsModuleByModuleScoring) {
    // Sizes on both sides of the 64- and 128-module word boundaries. The modules come in runs of
    // random length so that every rule finds something to score.
    std::mt19937 random(11);
    for (const int n : {21, 25, 61, 65, 125, 129, 177}) {
        for (int sample = 0; sample < 6; ++sample) {
            TModuleGrid grid(n);
            bool dark = false;
            int left = 0;
            // geometric_distribution counts from 0, and the countdown below adds one module. So
            // 0.25 gives runs averaging four modules and 0.5 runs averaging two.
            std::geometric_distribution<int> runLength(sample % 2 == 0 ? 0.25 : 0.5);
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    // The countdown carries across row ends, so runs wrap into the next row.
                    if (left-- <= 0) {
                        dark = random() % 2 == 0;
                        left = runLength(random);
                    }
                    grid.Set(x, y, dark);
                }
            }
            const int reference = ReferencePenalty(grid.ToBitArray());
            EXPECT_EQ(CalculatePenalty(grid), reference) << "size " << n << " sample " << sample;
            // stopping early gives a total above the limit exactly when the full total is
            EXPECT_GT(CalculatePenalty(grid, reference - 1), reference - 1);
            // A limit equal to the total must not cut the count short.
            EXPECT_EQ(CalculatePenalty(grid, reference), reference);
        }
    }
}
