// The demo program, run as a user runs it, with the optimised module.

#include "standin/client/Client.h"
#include "standin/host/Installation.h"
#include "standin/rig/Console.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace standin;

namespace {

class Demo : public Test {
protected:
    /// Yields the exit code. The checked module lies beside the program, and is not the one to load.
    int RunDemo(const AnsiString& arguments = "")
    {
        const AnsiString file = scratch.Root() + "\\output.txt";
        const int nCode = std::system(
            Format(R"(tavo-demo.exe ..\..\tavoZed3.dll %s >"%s")", arguments.c_str(), file.c_str()).c_str());
        output = ReadWholeFile(file);
        return nCode;
    }

    TInstallation scratch;
    AnsiString output;
};

class DemoWithGuest : public Demo {
protected:
    int Try(const char* szCall, const TClientScript& script)
    {
        guest.Play(script);
        return RunDemo(Format(R"("%s\my client.exe" %s)", folder.c_str(), szCall));
    }

    const AnsiString folder = scratch.Root() + "\\Device maker";
    TClient guest{folder + "\\my client.exe"};
};

} // namespace

TEST_F(Demo, TakesItsFourStepsWithTheGivenModule)
{
    EXPECT_EQ(RunDemo(), 0);
    EXPECT_THAT(output, AllOf(StartsWith("Module   " + ToAnsi(FullPath(LR"(..\..\tavoZed3.dll)")) + "\n"),
                              HasSubstr("1.1.7 device is new: \"Dimmer E\xC3\x9Ftisch\"\n"),
                              HasSubstr("1.1.7 parameter \"Einschalthelligkeit\": 80 -> 60\n"),
                              HasSubstr("1.1.7 object 0 links: none -> 1/1/3 (sending)\n"),
                              HasSubstr("1.1.7 standard 0x0116: 02 11 07 09 03\n"), Not(HasSubstr("  log  ")),
                              EndsWith("All four steps succeeded.\n")));
}

TEST_F(DemoWithGuest, StartsItInItsOwnFolderAndEndsIt)
{
    EXPECT_EQ(Try("download", TClientScript().Send(5304, UserWriteRequest(0x01FE, {0xAB, 0xCD})).Return(1)), 0);
    EXPECT_THAT(output, HasSubstr("1.1.5 user 0x01FE: AB CD\n"));

    const TEntry start = guest.Entries(ekStart).at(0);
    EXPECT_EQ(TextAt(start.Bytes, 0), "client");
    EXPECT_EQ(TextAt(start.Bytes, sizeof "client"), folder);
    EXPECT_FALSE(IsWindow(start.hWndClient));
}

TEST_F(DemoWithGuest, PrintsABoxAndFailsWithTheCall)
{
    EXPECT_EQ(Try("edit", TClientScript().Send(3100, RequestBlock({9})).Return(0)), 1);
    EXPECT_THAT(output, AllOf(ContainsRegex("  box .*DalGetDeviceData"), HasSubstr("result   FAILED")));
}
