// Starts the forms module once for the whole test program, as a program's start-up would.

#include "platform/forms/Program.h"

#include <gtest/gtest.h>

namespace {

class TFormsEnvironment : public testing::Environment {
public:
    void SetUp() override { FormsStartup(FArgc, FArgv); }
    void TearDown() override { FormsShutdown(); }

private:
    int FArgc = 1;
    char FName[6] = "tests";
    char* FArgv[2] = {FName, nullptr};
};

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new TFormsEnvironment);

} // namespace
