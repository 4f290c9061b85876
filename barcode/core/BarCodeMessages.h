#pragma once
// The messages of the barcode errors, which the barcode control shows in place of a symbol. They
// are entries of the program's string table.

#include "barcode/core/BarCodeTypes.h"
#include "platform/rtl/String.h"

// The string-table id of an error's message (64921 to 64923); 0 for bceNone and for values
// outside the error kinds.
int qxBarCodeErrorMessageId(TqxBarCodeErrorType error);

// The message of an error, read through the string-table lookup; empty where the id is 0.
String qxBarCodeErrorMessage(TqxBarCodeErrorType error);
