// A test program ends only once its threads have: a thread that outlives its work fails the program and is named.

#include "platform/classlib/Files.h"
#include "standin/host/Installation.h"
#include "standin/rig/Console.h"

#include <gmock/gmock.h>

#include <thread>

using namespace testing;
using namespace standin;

namespace {

struct TRun {
    int nCode;
    AnsiString Output;
};

/// Runs one test of this program that the suite leaves out.
TRun RunAlone(const char* szTest)
{
    const TInstallation scratch;
    const AnsiString file = scratch.Root() + "\\output.txt";
    // The program is started by its bare file name, so the shell has to find it through the
    // current directory or the path. Only standard output goes to the file.
    const int nCode = std::system(Format(R"(%s --gtest_also_run_disabled_tests --gtest_filter=%s >"%s")",
                                         ExtractFileName(ModuleFileName(nullptr)).c_str(), szTest, file.c_str())
                                      .c_str());
    // Read once the other process has ended, so lines printed after its tests are included.
    return {nCode, ReadWholeFile(file)};
}

// A named function rather than a lambda, because a test looks for this name in the report.
void KeepRunning()
{
    for (;;)
        Sleep(1000);
}

} // namespace

TEST(DISABLED_Leftover, ThreadThatEndsSoon)
{
    // Detached, so the test passes at once while the thread has two more seconds to run.
    std::thread([] {
        Sleep(2000);
        Print("The late thread ends.");
    }).detach();
}

TEST(DISABLED_Leftover, ThreadThatRunsOn)
{
    std::thread(KeepRunning).detach();
}

TEST(ProgramEnd, WaitsForAThreadThatEndsSoonAfterTheTests)
{
    const TRun run = RunAlone("DISABLED_Leftover.ThreadThatEndsSoon");
    EXPECT_EQ(run.nCode, 0);
    // The two lines have to be adjacent, and they end differently: GoogleTest's in \r\n, the
    // thread's in \n alone.
    EXPECT_THAT(run.Output,
                AllOf(HasSubstr("[  PASSED  ] 1 test.\r\nThe late thread ends.\n"), Not(HasSubstr("still running"))));
}

TEST(ProgramEnd, FailsAndNamesAThreadThatRunsOn)
{
    const TRun run = RunAlone("DISABLED_Leftover.ThreadThatRunsOn");
    // The one test passes, so the exit code can only come from the thread left over.
    EXPECT_NE(run.nCode, 0);
    EXPECT_THAT(run.Output,
                AllOf(HasSubstr("[  PASSED  ] 1 test."),
                      ContainsRegex("\nA thread of this program is still running at its end: thread \\d+, started at "),
                      HasSubstr("\n    then in (anonymous namespace)::KeepRunning() (")));
}
