// This program's folder holds no libauthkit20.so, so the module start-up finds no engine.

#include "authkit/akTOTP.h"

#include <gtest/gtest.h>

TEST(TakTOTPWithoutEngine, CreationRaisesCodeMinusOne) {
    akTOTPStartup();
    TComponent owner(nullptr);
    try {
        new TakTOTP(&owner);
        ADD_FAILURE() << "component created without its engine";
    } catch (const EAuthKit& error) {
        EXPECT_EQ(error.ClassName(), u"EakTOTP");
        EXPECT_EQ(error.Code(), -1);
        EXPECT_EQ(error.Message(), u"-1: AuthKit TOTP: Error creating component");
    }
    EXPECT_EQ(owner.ComponentCount(), 0) << "the failed component left its owner";
    akTOTPShutdown();
}
