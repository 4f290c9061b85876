// The built program, run as a user would start it, headless.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// How long to wait for what must come; only a failing test waits that long.
constexpr auto kEventually = 60s;
// How often a wait looks at the program again.
constexpr auto kLookAgain = 10ms;

// The program running with Qt's offscreen platform, where the platform's message box writes to
// stderr; stdout and stderr go to one file. A program still running at the end is killed.
class TProgramRun {
public:
    explicit TProgramRun(const std::filesystem::path& program)
        : FOutputPath(std::filesystem::temp_directory_path() /
                      ("totp-output-" + std::to_string(::getpid()))) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, FOutputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::string name = program.string();
        char* argv[] = {name.data(), nullptr};
        if (posix_spawn(&FPid, name.c_str(), &actions, nullptr, argv, environ) != 0)
            FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~TProgramRun() {
        if (Running()) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, &FStatus, 0);
        }
        std::filesystem::remove(FOutputPath);
    }

    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;

    bool Started() const { return FPid > 0; }

    // Waits until the program has ended; false if it still runs after kEventually.
    bool WaitForExit() {
        return WaitFor([this] { return !Running(); });
    }

    // Waits until the program rests in its message loop, its form shown and every pending message
    // handled; false if it ends first or is not there after kEventually. At rest the loop sleeps
    // in the kernel's poll until the next message comes, and /proc/<pid>/wchan names the kernel
    // function a sleeping process waits in; starting up, the program never sleeps there.
    bool WaitUntilRestingInItsMessageLoop() {
        const std::string proc = "/proc/" + std::to_string(FPid);
        const bool resting = WaitFor([&] {
            if (!Running())
                return true;
            return ProcessState(proc) == 'S' &&
                   ReadAll(proc + "/wchan").find("poll") != std::string::npos;
        });
        return resting && Running();
    }

    // Ends the program with SIGTERM and waits for it.
    void Terminate() {
        if (!Running())
            return;
        ::kill(FPid, SIGTERM);
        ::waitpid(FPid, &FStatus, 0);
        FEnded = true;
    }

    // Once the program has ended: its exit code, or -1 when a signal ended it.
    int ExitCode() const { return WIFEXITED(FStatus) ? WEXITSTATUS(FStatus) : -1; }
    bool EndedBy(int signal) const { return WIFSIGNALED(FStatus) && WTERMSIG(FStatus) == signal; }
    std::string Output() const { return ReadAll(FOutputPath); }

private:
    bool Running() {
        if (!FEnded && FPid > 0 && ::waitpid(FPid, &FStatus, WNOHANG) == FPid)
            FEnded = true;
        return FPid > 0 && !FEnded;
    }

    template <typename Condition> static bool WaitFor(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + kEventually;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(kLookAgain);
        }
        return true;
    }

    // The state letter in /proc/<pid>/stat: R running, S sleeping, ...; it follows the command
    // name in parentheses, which may itself hold blanks and parentheses.
    static char ProcessState(const std::string& proc) {
        const std::string stat = ReadAll(proc + "/stat");
        const auto end = stat.rfind(") ");
        return end == std::string::npos || end + 2 >= stat.size() ? '?' : stat[end + 2];
    }

    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path FOutputPath;
    pid_t FPid = -1;
    int FStatus = 0;
    bool FEnded = false;
};

} // namespace

TEST(TotpProgram, WithoutItsKitLibraryReportsTheErrorAndExitsWithOne) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("totp-without-kit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto program = folder / "totp";
    std::filesystem::copy_file(TOTP_PROGRAM, program,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_FALSE(std::filesystem::exists(folder / "libauthkit20.so"));

    TProgramRun run(program);
    ASSERT_TRUE(run.Started());
    const bool ended = run.WaitForExit();
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(ended) << run.Output();
    EXPECT_EQ(run.ExitCode(), 1) << run.Output();
    EXPECT_NE(run.Output().find("Application Error: Exception EakTOTP.\n"
                                "-1: AuthKit TOTP: Error creating component\n"),
              std::string::npos)
        << run.Output();
}

TEST(TotpProgram, WithItsKitLibraryRunsUntilItsFormIsClosed) {
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(TOTP_PROGRAM).parent_path() /
                                        "libauthkit20.so"));
    TProgramRun run(TOTP_PROGRAM);
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.WaitUntilRestingInItsMessageLoop()) << run.Output();
    run.Terminate();
    EXPECT_TRUE(run.EndedBy(SIGTERM)) << "still in its message loop when it was ended";
    EXPECT_EQ(run.Output().find("Application Error"), std::string::npos) << run.Output();
}
