/*
 * Checks how version 5 at level Q splits the data stream into blocks and interleaves them again;
 * this is a version whose blocks differ in length. The first test fills the stream so that
 * codeword k holds the value k, so each block's contents show which stream positions it took. The
 * second test labels every data and error-correction codeword with its block and index, so each
 * position of the interleaved sequence can be checked on its own.
 */
#include "barcode/qrcode/QRCodeBlocks.h"

#include "tests/support/QRCodeTestSymbols.h"

#include <gtest/gtest.h>
#include <vector>

using namespace QRCode;

TEST(QRCodeBlocks, Version5QSplitsIntoShortThenLongBlocks) {
    // ISO/IEC 18004 Table 9, 5-Q: 2 blocks of 15 and 2 blocks of 16 data codewords
    TqxBitArray bits;
    // There are 62 codewords, written most significant bit first, 8 bits each, for 496 bits in
    // all, and each one's value equals its index.
    for (int codeword = 0; codeword < 62; ++codeword)
        for (int shift = 7; shift >= 0; --shift)
            bits.push_back(static_cast<TqxBit>((codeword >> shift) & 1));
    const TCodewordBlocks blocks = SplitIntoBlocks(bits, 5, eclQ);
    ASSERT_EQ(blocks.size(), 4u);
    // The short blocks come first. Block 2 starts at 15 + 15 = 30 and block 3 at 30 + 16 = 46.
    const int firsts[] = {0, 15, 30, 46};
    const std::size_t lengths[] = {15, 15, 16, 16};
    for (int b = 0; b < 4; ++b) {
        ASSERT_EQ(blocks[b].size(), lengths[b]) << b;
        for (std::size_t i = 0; i < lengths[b]; ++i)
            EXPECT_EQ(blocks[b][i], firsts[b] + static_cast<int>(i)) << "stream order";
    }
}

TEST(QRCodeBlocks, Version5QInterleaving) {
    // data codeword i of block b holds 10 * b + i; error-correction codeword i of block b holds
    // 100 + 20 * b + i
    TCodewordBlocks data(4);
    TCodewordBlocks ec(4);
    for (int b = 0; b < 4; ++b) {
        // Blocks 0 and 1 get 15 data codewords and blocks 2 and 3 get 16. The largest labels, 10 *
        // 3 + 15 = 45 and 100 + 60 + 17 = 177, still fit a byte and never collide.
        for (int i = 0; i < (b < 2 ? 15 : 16); ++i)
            data[b].push_back(static_cast<std::uint8_t>(10 * b + i));
        for (int i = 0; i < 18; ++i)
            ec[b].push_back(static_cast<std::uint8_t>(100 + 20 * b + i));
    }
    const std::vector<int> sequence = Codewords(InterleaveBlocks(data, ec));
    ASSERT_EQ(sequence.size(), 134u) << "62 data + 4 x 18 error-correction codewords";
    // Data i of block b sits at 4 * i + b for i below 15, so data 14 of block 3 is at 59. The two
    // extra data codewords take 60 and 61. Error correction i of block b then sits at 62 + 4 * i +
    // b, so the last one is at 62 + 68 + 3 = 133.
    struct Row {
        std::size_t position;
        int codeword;
        const char* what;
    } rows[] = {
        // ISO/IEC 18004 8.6: D1 D16 D31 D47 D2 ... then the longer blocks' last codewords
        {0, 0, "block 0, data 0"},
        {1, 10, "block 1, data 0"},
        {2, 20, "block 2, data 0"},
        {3, 30, "block 3, data 0"},
        {4, 1, "block 0, data 1"},
        {56, 14, "block 0, data 14"},
        {59, 44, "block 3, data 14"},
        {60, 35, "block 2, data 15 follows data 14 of all four blocks"},
        {61, 45, "block 3, data 15"},
        {62, 100, "block 0, error correction 0"},
        {65, 160, "block 3, error correction 0"},
        {66, 101, "block 0, error correction 1"},
        {133, 177, "block 3, error correction 17"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(sequence[r.position], r.codeword) << r.what;
}
