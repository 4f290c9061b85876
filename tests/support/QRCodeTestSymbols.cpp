/*
 * Builds inputs and reference values for the QR Code tests. It makes cycling and random texts for
 * each compaction mode and finds, by binary search, the longest text that QRCode::CheckText
 * accepts. It packs bits into codewords, builds qrcodegen's symbol for comparison, and totals the
 * mask penalty. The penalty total is computed independently: TRunState scores runs, BlockPoints
 * scores 2x2 blocks, FinderLikePoints scores finder-like sequences, and the dark share is scored
 * at the end.
 */
#include "tests/support/QRCodeTestSymbols.h"

#include "barcode/qrcode/QRCodeDataEncoding.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::u16string_view kDigits = u"0123456789";
constexpr std::u16string_view kAlphaNumerics = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
constexpr std::u16string_view kBytes = u"QR Code text with some punctuation: 1, 2; 3!";

// Byte mode, and any value not listed, uses the punctuated sample text.
std::u16string_view CharacterSet(TqxQRCodeCompactionMode mode) {
    switch (mode) {
    case qrmNumeric:
        return kDigits;
    case qrmAlphaNumeric:
        return kAlphaNumerics;
    case qrmByte:
        break;
    }
    return kBytes;
}

// Rule N1 for one module of a line, as a run state that the next module continues.
struct TRunState {
    int Length = 0;
    TqxBit Colour = bit0;

    // Returns the points of the run that this module ends, or 0 while the run goes on; lineStart
    // ends the previous line's run even when the colour matches.
    int Step(TqxBit module, bool lineStart) {
        if (!lineStart && module == Colour) {
            ++Length;
            return 0;
        }
        // A run scores its length minus 2 from five modules on, so a run of 5 gives 3 and a run of
        // 7 gives 5.
        const int points = Length >= 5 ? Length - 2 : 0;
        Length = 1;
        Colour = module;
        return points;
    }
};

bool ReadsPattern(const Tqx2DBitArray& m, int x, int y, int dx, int dy, std::string_view pattern) {
    const int n = static_cast<int>(m.size());
    const int last = static_cast<int>(pattern.size()) - 1;
    // Only the far end is checked: x and y are never negative here, and dx and dy are 0 or 1. A
    // pattern that would pass the edge does not match.
    if (x + dx * last >= n || y + dy * last >= n)
        return false;
    for (int k = 0; k <= last; ++k) {
        if ((m[x + dx * k][y + dy * k] == bit1) != (pattern[k] == '1'))
            return false;
    }
    return true;
}

int FinderLikePoints(const Tqx2DBitArray& m, int x, int y) {
    int points = 0;
    // Each pattern is tried across (dx 1) and down (dy 1) from this module, at 40 points per
    // match.
    for (const auto pattern : {"00001011101", "10111010000", "000010111010000"}) {
        points += ReadsPattern(m, x, y, 1, 0, pattern) ? 40 : 0;
        points += ReadsPattern(m, x, y, 0, 1, pattern) ? 40 : 0;
    }
    return points;
}

int BlockPoints(const Tqx2DBitArray& m, int x, int y) {
    const int n = static_cast<int>(m.size());
    // A 2x2 block needs a right and a lower neighbour, so the last column and row score nothing.
    if (x + 1 >= n || y + 1 >= n)
        return 0;
    const TqxBit c = m[x][y];
    return m[x + 1][y] == c && m[x][y + 1] == c && m[x + 1][y + 1] == c ? 3 : 0;
}

} // namespace

String TextOfLength(TqxQRCodeCompactionMode mode, std::size_t length) {
    const auto set = CharacterSet(mode);
    String text(length, u' ');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = set[(7 * i + i / set.size()) % set.size()];
    return text;
}

String TextAtCapacity(TqxQRCodeCompactionMode mode, TqxQRCodeErrorCorrectionLevel level,
                      int version) {
    std::size_t fits = 0;
    std::size_t tooLong = 8000; // more than any version holds
    // fits stays a length that is accepted and tooLong one that is rejected, until the two are
    // adjacent; this assumes that each text shorter than an accepted one is also accepted.
    while (tooLong - fits > 1) {
        const std::size_t middle = (fits + tooLong) / 2;
        if (QRCode::CheckText(TextOfLength(mode, middle), mode, level, version) == bceNone)
            fits = middle;
        else
            tooLong = middle;
    }
    return TextOfLength(mode, fits);
}

String RandomText(TqxQRCodeCompactionMode mode, std::size_t length, std::mt19937& random) {
    String text(length, u' ');
    if (mode == qrmByte) {
        // About one character in four is any non-zero UTF-16 code unit; the rest are printable
        // ASCII.
        std::uniform_int_distribution<int> unit(1, 0xFFFF);
        std::uniform_int_distribution<int> ascii(0x20, 0x7E);
        for (auto& c : text)
            c = static_cast<char16_t>(random() % 4 == 0 ? unit(random) : ascii(random));
        return text;
    }
    const auto set = CharacterSet(mode);
    std::uniform_int_distribution<std::size_t> pick(0, set.size() - 1);
    for (auto& c : text)
        c = set[pick(random)];
    return text;
}

std::vector<int> Codewords(const TqxBitArray& bits) {
    std::vector<int> codewords;
    // Trailing bits that do not make a full codeword are dropped: 20 bits give 2 codewords.
    for (std::size_t i = 0; i + 8 <= bits.size(); i += 8) {
        int value = 0;
        for (std::size_t k = i; k < i + 8; ++k)
            value = value << 1 | bits[k];
        codewords.push_back(value);
    }
    return codewords;
}

qrcodegen::QrCode QrcodegenSymbol(const String& text, TqxQRCodeCompactionMode mode,
                                  TqxQRCodeErrorCorrectionLevel level, int version, int mask) {
    using qrcodegen::QrCode;
    using qrcodegen::QrSegment;
    const std::string bytes = Utf8Encode(text);
    // Indexed by level, so this assumes the level values run 0 to 3 in the order L, M, Q, H.
    const QrCode::Ecc eccs[] = {QrCode::Ecc::LOW, QrCode::Ecc::MEDIUM, QrCode::Ecc::QUARTILE,
                                QrCode::Ecc::HIGH};
    const QrSegment segment = mode == qrmNumeric ? QrSegment::makeNumeric(bytes.c_str())
                              : mode == qrmAlphaNumeric
                                  ? QrSegment::makeAlphanumeric(bytes.c_str())
                                  : QrSegment::makeBytes({bytes.begin(), bytes.end()});
    // The minimum and maximum version are both the requested one, the mask is fixed, and with
    // boostEcl false the level is not raised.
    return QrCode::encodeSegments({segment}, eccs[level], version, version, mask, false);
}

int ReferencePenalty(const Tqx2DBitArray& matrix) {
    const int n = static_cast<int>(matrix.size());
    int total = 0;
    int dark = 0;
    TRunState columnRun;
    TRunState rowRun;
    // For each i, columnRun walks matrix[i][0..n-1] and rowRun walks matrix[0..n-1][i].
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // j == 0 starts a new line, which closes the run left over from the previous line.
            total += columnRun.Step(matrix[i][j], j == 0);
            total += rowRun.Step(matrix[j][i], j == 0);
            total += BlockPoints(matrix, i, j) + FinderLikePoints(matrix, i, j);
            dark += matrix[i][j] == bit1 ? 1 : 0;
        }
    }
    const double deviation = 100.0 * dark / (n * n) - 50.0;
    // Whole percentage points away from 50%: 265 dark modules of 441 is 60.09%, which gives 10
    // steps.
    const long steps = std::labs(std::lround(deviation));
    // Up to 9 steps score nothing. From 10 on, each further 5 adds 10: 10 steps gives 10, and 15
    // gives 20.
    return total + (steps > 5 ? 10 * static_cast<int>(steps / 5 - 1) : 0);
}
