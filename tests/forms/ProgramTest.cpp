// RunProgram starts the forms module itself, so this program has no test environment of its own.

#include "platform/forms/Program.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Shared by the module hooks and the main blocks, which append to it in the order they run;
// RunWithLog clears it, so each expected list covers one run only.
std::vector<std::string> gLog;

struct TBox {
    String text;
    String caption;
    TMsgDlgType type;
};

// Records every box; restores the platform's box when the test ends.
class TBoxRecorder {
public:
    TBoxRecorder() {
        // Boxes are appended to the vector instead of being shown, so a test can check that none,
        // or exactly one, appeared and what it said.
        SetMessageBoxFunction([this](const String& text, const String& caption, TMsgDlgType type) {
            Boxes.push_back({text, caption, type});
        });
    }
    ~TBoxRecorder() { SetMessageBoxFunction({}); }
    std::vector<TBox> Boxes;
};

// The first test expects the application title to be "totp", the same as argv[0] here; the statics
// keep the argument array alive beyond this call.
int RunWithLog(std::span<const TModuleInit> modules, void (*mainBlock)()) {
    static char name[] = "totp";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    gLog.clear();
    return RunProgram(argc, argv, modules, mainBlock);
}

// The second module has no start hook and the third has no stop hook. The expected logs show that
// a null hook is passed over, that start hooks run in table order and that stop hooks run in
// reverse.
const TModuleInit kModules[] = {
    {[] { gLog.push_back("start kit"); }, [] { gLog.push_back("stop kit"); }},
    {nullptr, [] { gLog.push_back("stop barcode"); }},
    {[] { gLog.push_back("start control"); }, nullptr},
};

} // namespace

TEST(RunProgram, StartsModulesInOrderAndStopsThemInReverse) {
    TBoxRecorder recorder;
    const int exitCode = RunWithLog(kModules, [] {
        gLog.push_back(Application != nullptr ? "main block" : "main block without application");
        gLog.push_back("title " + Utf8Encode(Application->Title()));
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"start kit", "start control", "main block",
                                              "title totp", "stop barcode", "stop kit"}));
    EXPECT_TRUE(recorder.Boxes.empty());
    // Checked after RunProgram has returned, so the Application created for the main block no
    // longer exists.
    EXPECT_EQ(Application, nullptr) << "the forms module has shut down";
}

// One case throws a platform Exception descendant and the other a standard exception. Both produce
// the box text "Exception <class name>.\n<message>" and exit code 1.
TEST(RunProgram, TheLastChanceHandlerNamesTheClassAndMessageAndExitsWithOne) {
    struct Case {
        void (*mainBlock)();
        String text;
    } cases[] = {
        {[] { throw EConvertError(u"-1: AuthKit TOTP: Error creating component"); },
         u"Exception EConvertError.\n-1: AuthKit TOTP: Error creating component"},
        {[] { throw std::runtime_error("boom"); }, u"Exception runtime_error.\nboom"},
    };
    for (const auto& c : cases) {
        TBoxRecorder recorder;
        EXPECT_EQ(RunWithLog(kModules, c.mainBlock), 1);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].text, c.text);
        EXPECT_EQ(recorder.Boxes[0].caption, u"Application Error");
        EXPECT_EQ(recorder.Boxes[0].type, mtError);
        // There is no "main block" entry because these main blocks only throw, yet every stop hook
        // still runs.
        EXPECT_EQ(gLog, (std::vector<std::string>{"start kit", "start control", "stop barcode",
                                                  "stop kit"}))
            << "the modules still shut down";
    }
}

// The second start hook throws, so its own stop hook never runs and only the first module is
// stopped; the main block is not called at all.
TEST(RunProgram, AFailedStartUpSkipsTheMainBlockAndStopsWhatHadStarted) {
    const TModuleInit modules[] = {
        {[] { gLog.push_back("start kit"); }, [] { gLog.push_back("stop kit"); }},
        {[] { throw Exception(u"no barcode"); }, [] { gLog.push_back("stop barcode"); }},
    };
    TBoxRecorder recorder;
    EXPECT_EQ(RunWithLog(modules, [] { gLog.push_back("main block"); }), 1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"start kit", "stop kit"}));
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].text, u"Exception Exception.\nno barcode");
}
