#include "barcode/core/BarCodeMessages.h"

#include "platform/editors/ResourceStrings.h"

namespace {

constexpr int sqxBarCodeInvalidCharacters = 64921;
constexpr int sqxBarCodeInvalidTextFormat = 64922;
constexpr int sqxBarCodeBoundsTooSmall = 64923;

// Registered with the string table when the program starts. Every way to an id goes through a
// function of this file, so a program that asks for an id always links the table.
const TResourceStringTable BarCodeStrings{
    {sqxBarCodeInvalidCharacters, u"Invalid characters in the text"},
    {sqxBarCodeInvalidTextFormat, u"Invalid text format"},
    {sqxBarCodeBoundsTooSmall, u"The control is too narrow to display a barcode"},
};

} // namespace

int qxBarCodeErrorMessageId(TqxBarCodeErrorType error) {
    switch (error) {
    case bceInvalidCharacters:
        return sqxBarCodeInvalidCharacters;
    case bceInvalidTextFormat:
        return sqxBarCodeInvalidTextFormat;
    case bceBoundsTooSmall:
        return sqxBarCodeBoundsTooSmall;
    default:
        return 0;
    }
}

String qxBarCodeErrorMessage(TqxBarCodeErrorType error) {
    const int id = qxBarCodeErrorMessageId(error);
    return id != 0 ? qcGetResourceString(id) : String();
}
