// Finding and starting the client.

#include "emulator/ClientSearch.h"
#include "protocol/Results.h"
#include "tests/emulator/ServerWindowFixture.h"

#include <future>

using namespace standin;
using namespace testing;

namespace {

using ServerSearch = TServerWindowFixture;

TEST_F(ServerSearch, AnExecutableThatIsMissingOrBrokenEndsTheCall)
{
    DeleteFileA(m_Exe.c_str());
    EXPECT_EQ(Call({}), CDI_CANCEL);
    EXPECT_THAT(m_Boxes.Messages(), ElementsAre("File not found: " + m_Exe));
    EXPECT_THAT(Errors(), ElementsAre("2 TFormCdiServer::StartClient# -ERROR- File not found: " + m_Exe));
    MSG stray;
    EXPECT_FALSE(PeekMessageA(&stray, nullptr, 0x2B10, 0x2EFE, PM_REMOVE)) << "the close posted to our own thread";

    const AnsiString noProgram = m_Installation.Root() + "\\client.unheard-of";
    WriteWholeFile(noProgram, "text");
    m_Block.CdiExeName = std::make_unique<TDateiName>(noProgram);
    EXPECT_EQ(Call({}), CDI_CANCEL);
    EXPECT_THAT(m_Boxes.Messages(),
                ElementsAre(StartsWith("Unable to start \"" + noProgram + "\" ShellExecute()=0x0000")));
}

TEST_F(ServerSearch, AClientThatStartsLateIsAwaited)
{
    Set("AttemptAskClientAlive", "1");
    TClientScript script;
    script.Conduct.nStartDelay = 2500;
    EXPECT_EQ(Call(script), CDI_OK);
    EXPECT_EQ(m_Client.Entries(ekStart).size(), 1u);
}

TEST_F(ServerSearch, AClientThatNeverAnswersTimesOut)
{
    m_Block.TimeOutStartClient = 1500;
    TClientScript script;
    script.Conduct.nIgnoredSearches = INFINITE;

    EXPECT_EQ(Call(script), CDI_CANCEL);

    ASSERT_THAT(m_Boxes.Messages(), ElementsAre("Unable to start " + m_Exe));
    EXPECT_THAT(
        m_Boxes.Boxes()[0].Details,
        ContainsRegex("^Error = Timeout / Interval.ms.:1500\\s+Function: TFormCdiServer::TimerShellExecuteTimer"));
    EXPECT_THAT(Errors(), ElementsAre("2 TFormCdiServer::TimerShellExecuteTimer# -ERROR- Unable to start " + m_Exe +
                                      "Error = Timeout / Interval[ms]:1500"));
}

TEST_F(ServerSearch, AnAnnouncedStartLiftsTheTimeOut)
{
    m_Block.TimeOutStartClient = 3000;
    const HWND hWndSlow = Launch({.nIgnoredSearches = 40, .fAnnouncesStart = true});
    TClientScript script;
    script.Conduct.nIgnoredSearches = INFINITE;

    EXPECT_EQ(Call(script), CDI_OK);

    EXPECT_EQ(m_Client.Entries(ekCall).at(0).hWndClient, hWndSlow);
}

TEST_F(ServerSearch, OfTwoRunningClientsOneIsCalledAndTheOtherStopped)
{
    const std::vector<HWND> clients = {Launch(), Launch({.fChildWindow = true})};

    EXPECT_EQ(Call({}), CDI_OK);

    EXPECT_THAT(m_Client.Entries(ekStart), IsEmpty());
    EXPECT_THAT(m_Client.Rows(ekFind), SizeIs(2));
    ASSERT_THAT(m_Client.Rows(ekCall), SizeIs(1));
    const TEntry stop = m_Client.Entries(ekClosing).at(0);
    EXPECT_EQ(RowOf(stop), "CL_STOP 0");
    EXPECT_EQ(m_Block.hWndClient, m_Client.Entries(ekFind).at(0).hWndClient);
    EXPECT_THAT(clients, UnorderedElementsAre(m_Block.hWndClient.load(), stop.hWndClient));
}

TEST_F(ServerSearch, AFrozenProgramIsAskedOnceHoweverManyWindowsItHas)
{
    const HWND hWndClient = Launch();
    const long lPolledWithout = SearchClient(nullptr, m_Block.uFindMessage).lPolled;

    std::promise<void> made, thaw;
    const std::jthread frozen([&] {
        const HWND hWnd = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        for (int i = 0; i < 20; ++i)
            CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 1, 1, hWnd, nullptr, nullptr, nullptr);
        made.set_value();
        thaw.get_future().wait();
    });
    made.get_future().wait();
    const TSearchResult found = SearchClient(nullptr, m_Block.uFindMessage);
    thaw.set_value();

    EXPECT_EQ(found.hWndClient, hWndClient);
    EXPECT_EQ(found.lPolled, lPolledWithout + 1);
}

TEST(ServerSearchExport, StopsAnEnumerationOutsideASearch)
{
    const HMODULE hModule = LoadLibraryA("tavoZed3.dll");
    const auto pfnEnum = reinterpret_cast<void*>(GetProcAddress(hModule, "MorvEnumWindowsProc"));
    ASSERT_TRUE(pfnEnum);
    EXPECT_FALSE(reinterpret_cast<WNDENUMPROC>(pfnEnum)(GetDesktopWindow(), 0xBAD));
    FreeLibrary(hModule);
}

} // namespace
