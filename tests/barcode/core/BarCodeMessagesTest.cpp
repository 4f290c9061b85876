/*
 * Checks that each barcode error maps to its string-table id and message. bceNone and a value that
 * names no error give id 0 and an empty message.
 */
#include "barcode/core/BarCodeMessages.h"

#include "platform/editors/ResourceStrings.h"

#include <gtest/gtest.h>

TEST(qxBarCodeErrorMessage, EachErrorHasItsStringTableEntry) {
    const struct {
        TqxBarCodeErrorType error;
        int id;
        const char16_t* message;
    } cases[] = {
        {bceNone, 0, u""},
        {bceInvalidCharacters, 64921, u"Invalid characters in the text"},
        {bceInvalidTextFormat, 64922, u"Invalid text format"},
        {bceBoundsTooSmall, 64923, u"The control is too narrow to display a barcode"},
        {static_cast<TqxBarCodeErrorType>(4), 0, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qxBarCodeErrorMessageId(c.error), c.id);
        EXPECT_EQ(qxBarCodeErrorMessage(c.error), c.message);
        // Only real ids are looked up in the resource strings.
        if (c.id != 0) {
            EXPECT_EQ(qcGetResourceString(c.id), c.message);
        }
    }
}
