#pragma once
// Turns the text of a QR Code into its final codeword bit sequence (ISO/IEC 18004, model 2): one
// segment in numeric, alphanumeric or byte mode, without ECI, Kanji, FNC1 or structured append.
// The text is UTF-16; byte mode carries its UTF-8 encoding without a byte-order mark.

#include "barcode/core/BarCodeTypes.h"
#include "barcode/core/BitArray.h"
#include "barcode/qrcode/QRCodeTypes.h"
#include "platform/rtl/String.h"

namespace QRCode {

// The first version 1 to 40 whose data capacity, less the mode indicator, the character count and
// the terminator, holds 8 bits for every UTF-8 byte of the text, in every mode; 0 when none does.
// Numeric and alphanumeric text is not counted at its denser rate, so the version can be larger
// than the smallest one that CheckText accepts.
int CalculateVersion(const String& text, TqxQRCodeCompactionMode mode,
                     TqxQRCodeErrorCorrectionLevel level);

// bceInvalidTextFormat for version 0 or a text that does not fit the version (only the mode
// indicator is set aside, not the terminator); otherwise bceInvalidCharacters for a character
// outside the mode's set; otherwise bceNone. The length test comes first.
TqxBarCodeErrorType CheckText(const String& text, TqxQRCodeCompactionMode mode,
                              TqxQRCodeErrorCorrectionLevel level, int version);

// The interleaved data and error-correction codewords, 8 bits each, most significant first.
// Meant for a text that CheckText accepts at this version, mode and level; any other text still
// gives a sequence of the right length, with its content cut or garbled.
TqxBitArray EncodeData(const String& text, TqxQRCodeCompactionMode mode,
                       TqxQRCodeErrorCorrectionLevel level, int version);

// The steps of the data bit stream. The stream is all 0 when they start and holds 8 bits for each
// data codeword of the version and level; nothing is written at or beyond its end.

// Bits 0 to 3.
void WriteModeIndicator(TqxBitArray& bits, TqxQRCodeCompactionMode mode);
// The count after the mode indicator, in the mode's character-count length at the version.
void WriteCharCount(TqxBitArray& bits, TqxQRCodeCompactionMode mode, int version, int count);
// The data bits of the mode from bit 4 + character-count length on, then the terminator, the bit
// fill up to the next codeword and the pad codewords.
void EncodeDataBits(TqxBitArray& bits, const String& text, TqxQRCodeCompactionMode mode,
                    int version);
// Groups of three digits in 10 bits, a last group of two in 7 bits, a last digit in 4 bits.
void EncodeNumeric(TqxBitArray& bits, const String& text, int& position);
// Pairs as 45 * first + second in 11 bits, a last single character in 6 bits.
void EncodeAlphaNumeric(TqxBitArray& bits, const String& text, int& position);
// Every UTF-8 byte of the text in 8 bits.
void EncodeByte(TqxBitArray& bits, const String& text, int& position);
// The value as `count` bits, most significant first, from the position on; the position advances.
// Bits that would fall at or beyond the end of the stream are not written.
void WriteBits(TqxBitArray& bits, unsigned value, int& position, int count);
// Pad codewords 0xEC and 0x11 alternately from that codeword to the last one of the stream.
void AddPadCodewords(TqxBitArray& bits, int firstCodeword);

} // namespace QRCode
