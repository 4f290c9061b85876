/*
 * Registers id-text pairs through TResourceStringTable objects and checks that LoadStr and
 * qcGetResourceString find them by id, giving an empty string for an unknown id.
 */
#include "platform/editors/ResourceStrings.h"

#include <gtest/gtest.h>

namespace {
const TResourceStringTable TestStrings{{900001, u"first"}, {900002, u"second"}};
}

TEST(qcGetResourceString, FindsRegisteredEntriesByIdOnly) {
    EXPECT_EQ(LoadStr(900001), u"first") << "the table's own text";
    EXPECT_EQ(LoadStr(900003), u"");
    EXPECT_EQ(qcGetResourceString(900001), u"first");
    EXPECT_EQ(qcGetResourceString(900002), u"second");
    EXPECT_EQ(qcGetResourceString(900003), u"");
}

TEST(qcGetResourceString, ALaterEntryReplacesAnEarlierOne) {
    // A table built later, even a local one, wins for an id it shares with an earlier table.
    const TResourceStringTable replacement{{900002, u"replaced"}};
    EXPECT_EQ(qcGetResourceString(900002), u"replaced");
}
