// The built program, run as a user would start it, headless.

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

struct TRun {
    int ExitCode;
    std::string Output; // stdout and stderr
};

// Runs the command with Qt's offscreen platform, where the platform's message box writes to
// stderr; timeout ends a program that would run on.
TRun RunHeadless(const std::filesystem::path& program, int timeoutSeconds) {
    const std::string command = "QT_QPA_PLATFORM=offscreen timeout " +
                                std::to_string(timeoutSeconds) + " '" + program.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace

TEST(TotpProgram, WithoutItsKitLibraryReportsTheErrorAndExitsWithOne) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("totp-without-kit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto program = folder / "totp";
    std::filesystem::copy_file(TOTP_PROGRAM, program,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_FALSE(std::filesystem::exists(folder / "libauthkit20.so"));

    const TRun run = RunHeadless(program, 20);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Output.find("Application Error: Exception EakTOTP.\n"
                              "-1: AuthKit TOTP: Error creating component\n"),
              std::string::npos)
        << run.Output;
}

TEST(TotpProgram, WithItsKitLibraryRunsUntilItsFormIsClosed) {
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(TOTP_PROGRAM).parent_path() /
                                        "libauthkit20.so"));
    const TRun run = RunHeadless(TOTP_PROGRAM, 3);
    EXPECT_EQ(run.ExitCode, 124) << "still in its message loop when the timeout ended it";
    EXPECT_EQ(run.Output.find("Application Error"), std::string::npos) << run.Output;
}
