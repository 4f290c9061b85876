// The program's layout cut short at any byte, as a damaged copy of it would be: the form loads
// completely or the reader raises its error, never a form with parts missing.

#include "app/totpf.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LayoutReader.h"
#include "platform/rtl/LayoutWriter.h"
#include "platform/rtl/Resources.h"

#include <gtest/gtest.h>

TEST(FormTotpLayout, EveryCutLoadsCompletelyOrRaisesTheReadError) {
    const std::string_view layout = FindResource(u"TFORMTOTP");
    TFormTotp whole(nullptr);
    ReadLayout(whole, layout);
    const std::string expected = WriteLayout(whole);
    // Only a cut that keeps the root's "end" keeps the whole layout.
    const std::size_t complete = layout.rfind("end") + 3;
    for (std::size_t length = 0; length <= layout.size(); ++length) {
        const std::string_view cut = layout.substr(0, length);
        TFormTotp form(nullptr);
        if (length < complete) {
            EXPECT_THROW(ReadLayout(form, cut), EReadError) << "cut after byte " << length;
        } else {
            ReadLayout(form, cut);
            EXPECT_EQ(WriteLayout(form), expected) << "cut after byte " << length;
        }
    }
}
