/*
 * Builds the QR data codeword stream for a text in one compaction mode. CalculateVersion picks the
 * smallest version that holds the text. CheckText confirms that it fits and uses only the mode's
 * characters. EncodeData then writes the mode indicator, character count, data bits, terminator
 * and pad codewords into a zeroed stream of the data capacity. It then splits that stream into
 * blocks, adds error correction and interleaves the result. The write helpers share a running bit
 * position, and WriteBits drops bits past the stream's end.
 */
#include "barcode/qrcode/QRCodeDataEncoding.h"

#include "barcode/qrcode/QRCodeBlocks.h"
#include "barcode/qrcode/QRCodeReedSolomon.h"
#include "barcode/qrcode/QRCodeTables.h"

#include <algorithm>
#include <cstdint>

namespace QRCode {
namespace {

std::int64_t Utf8ByteCount(const String& text) {
    return static_cast<std::int64_t>(Utf8Encode(text).size());
}

// Bits left for the data once the mode indicator and the character count are set aside.
std::int64_t AvailableDataBits(TqxQRCodeCompactionMode mode, TqxQRCodeErrorCorrectionLevel level,
                               int version) {
    // For example, 16 data codewords give 128 bits minus the count field and the mode indicator.
    return 8 * GetDataCodewordCount(version, level) - GetCharCountBits(mode, version) -
           kModeIndicatorBits;
}

std::int64_t NeededDataBits(const String& text, TqxQRCodeCompactionMode mode) {
    const auto length = static_cast<std::int64_t>(text.size());
    switch (mode) {
    case qrmNumeric:
        // Full groups of three digits plus one group of the one or two left over, each sized from
        // kNumericGroupBits; for example, 7 digits give two three-digit groups and one one-digit
        // group.
        return kNumericGroupBits[3] * (length / 3) + kNumericGroupBits[length % 3];
    case qrmAlphaNumeric:
        // Pairs plus one leftover character; for example, 5 characters give two pairs and a
        // single.
        return kAlphaNumericPairBits * (length / 2) + kAlphaNumericSingleBits * (length % 2);
    case qrmByte:
        break;
    }
    return 8 * Utf8ByteCount(text);
}

bool IsInCharacterSet(char16_t c, TqxQRCodeCompactionMode mode) {
    switch (mode) {
    case qrmNumeric:
        return IsAsciiDigit(c);
    case qrmAlphaNumeric:
        // A negative AlphaNumericValue marks a character outside the set.
        return AlphaNumericValue(c) >= 0;
    case qrmByte:
        break;
    }
    // Byte mode takes any character, since it is sent as UTF-8.
    return true;
}

} // namespace

int CalculateVersion(const String& text, TqxQRCodeCompactionMode mode,
                     TqxQRCodeErrorCorrectionLevel level) {
    // The text is measured as 8 bits per UTF-8 byte in every mode, and the terminator must fit as
    // well; the first version that holds it is returned, or 0 when none does.
    const std::int64_t textBits = 8 * Utf8ByteCount(text);
    for (int version = kMinVersion; version <= kMaxVersion; ++version) {
        if (AvailableDataBits(mode, level, version) - kTerminatorBits >= textBits)
            return version;
    }
    return 0;
}

TqxBarCodeErrorType CheckText(const String& text, TqxQRCodeCompactionMode mode,
                              TqxQRCodeErrorCorrectionLevel level, int version) {
    // 0 is what CalculateVersion returns when no version holds the text.
    if (version == 0)
        return bceInvalidTextFormat;
    // Here the mode's own bit count is compared and the terminator need not fit, because
    // EncodeDataBits cuts it off at the capacity.
    if (NeededDataBits(text, mode) > AvailableDataBits(mode, level, version))
        return bceInvalidTextFormat;
    const bool allInSet = std::all_of(text.begin(), text.end(),
                                      [mode](char16_t c) { return IsInCharacterSet(c, mode); });
    // Size is checked before characters, so an oversized text with bad characters reports
    // bceInvalidTextFormat.
    return allInSet ? bceNone : bceInvalidCharacters;
}

TqxBitArray EncodeData(const String& text, TqxQRCodeCompactionMode mode,
                       TqxQRCodeErrorCorrectionLevel level, int version) {
    // The stream is the version's full data capacity and starts zeroed, so any bit left unwritten
    // reads as 0.
    TqxBitArray bits(8 * GetDataCodewordCount(version, level), bit0);
    WriteModeIndicator(bits, mode);
    // The count written is the UTF-8 byte count in every mode; a digit is one byte, so in numeric
    // mode it equals the number of digits.
    WriteCharCount(bits, mode, version, static_cast<int>(Utf8ByteCount(text)));
    EncodeDataBits(bits, text, mode, version);
    // The stream must be complete at this point, because splitting reads all 8 * D bits.
    const TCodewordBlocks dataBlocks = SplitIntoBlocks(bits, version, level);
    const TCodewordBlocks ecBlocks =
        CalculateErrorCorrection(dataBlocks, GetECCodewordsPerBlock(version, level));
    return InterleaveBlocks(dataBlocks, ecBlocks);
}

void WriteModeIndicator(TqxBitArray& bits, TqxQRCodeCompactionMode mode) {
    int position = 0;
    WriteBits(bits, kModeIndicators[mode], position, kModeIndicatorBits);
}

void WriteCharCount(TqxBitArray& bits, TqxQRCodeCompactionMode mode, int version, int count) {
    // The count field follows the mode indicator directly, and its width depends on mode and
    // version.
    int position = kModeIndicatorBits;
    WriteBits(bits, static_cast<unsigned>(count), position, GetCharCountBits(mode, version));
}

void EncodeDataBits(TqxBitArray& bits, const String& text, TqxQRCodeCompactionMode mode,
                    int version) {
    const int capacity = static_cast<int>(bits.size());
    int position = kModeIndicatorBits + GetCharCountBits(mode, version);
    switch (mode) {
    case qrmNumeric:
        EncodeNumeric(bits, text, position);
        break;
    case qrmAlphaNumeric:
        EncodeAlphaNumeric(bits, text, position);
        break;
    case qrmByte:
        EncodeByte(bits, text, position);
        break;
    }
    // The terminator and the bit fill up to the next codeword boundary are 0 bits, cut off at the
    // end of the capacity; the pad codewords start at that boundary.
    const int padStart = (position + kTerminatorBits + 7) / 8 * 8;
    // For example, position + kTerminatorBits = 101 gives padStart (101 + 7) / 8 * 8 = 104. A
    // count of zero or less, when position is at or past the capacity, writes nothing.
    WriteBits(bits, 0, position, std::min(padStart, capacity) - position);
    // Pad codewords are added only when at least one whole codeword is left after the boundary.
    if (padStart < capacity)
        AddPadCodewords(bits, padStart / 8);
}

void EncodeNumeric(TqxBitArray& bits, const String& text, int& position) {
    const std::size_t length = text.size();
    for (std::size_t start = 0; start < length; start += 3) {
        // The last group holds the one or two digits left over; for example, "12345" gives groups
        // 123 and 45.
        const std::size_t digits = std::min<std::size_t>(3, length - start);
        unsigned group = 0;
        for (std::size_t i = start; i < start + digits; ++i)
            group = 10 * group + static_cast<unsigned>(text[i] - u'0');
        WriteBits(bits, group, position, kNumericGroupBits[digits]);
    }
}

void EncodeAlphaNumeric(TqxBitArray& bits, const String& text, int& position) {
    const std::size_t length = text.size();
    std::size_t i = 0;
    for (; i + 1 < length; i += 2) {
        // Two characters form 45 * first + second; for example, values 10 and 11 give 461.
        const auto pair =
            static_cast<unsigned>(45 * AlphaNumericValue(text[i]) + AlphaNumericValue(text[i + 1]));
        WriteBits(bits, pair, position, kAlphaNumericPairBits);
    }
    // An odd last character goes alone into the shorter field.
    if (i < length)
        WriteBits(bits, static_cast<unsigned>(AlphaNumericValue(text[i])), position,
                  kAlphaNumericSingleBits);
}

void EncodeByte(TqxBitArray& bits, const String& text, int& position) {
    for (const char byte : Utf8Encode(text))
        WriteBits(bits, static_cast<unsigned char>(byte), position, 8);
}

void WriteBits(TqxBitArray& bits, unsigned value, int& position, int count) {
    // Bits past the end are dropped: a text that CheckText would reject then gives a symbol of
    // the wrong content instead of writing outside the stream.
    const int end = static_cast<int>(bits.size());
    // Writes the low count bits of value, most significant first; position advances even past the
    // end, so the caller still sees where the data would have ended.
    for (int shift = count - 1; shift >= 0; --shift, ++position) {
        if (position < end)
            bits[position] = static_cast<TqxBit>((value >> shift) & 1);
    }
}

void AddPadCodewords(TqxBitArray& bits, int firstCodeword) {
    const int codewords = static_cast<int>(bits.size() / 8);
    int position = 8 * firstCodeword;
    // Alternates the two pad codewords, starting with kPadCodewords[0] at firstCodeword.
    for (int codeword = firstCodeword; codeword < codewords; ++codeword)
        WriteBits(bits, kPadCodewords[(codeword - firstCodeword) % 2], position, 8);
}

} // namespace QRCode
