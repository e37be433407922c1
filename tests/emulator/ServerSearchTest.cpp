// Finding and starting the client.

#include "emulator/BoundedSend.h"
#include "emulator/ClientSearch.h"
#include "platform/classlib/Desktop.h"
#include "protocol/Results.h"
#include "tests/emulator/RunTimeMemory.h"
#include "tests/emulator/ServerWindowFixture.h"
#include "tests/support/Allocations.h"

#include <atomic>
#include <future>
#include <new>
#include <thread>

using namespace standin;
using namespace testing;

namespace {

using ServerSearch = TServerWindowFixture;

/// A program whose windows answer the find message later than a search waits, yet in time for a second one, so
/// that a search which asked it again would be seen.
class TSlowProgram {
public:
    TSlowProgram(UINT uFindMessage, int nChildren)
    {
        s_uFindMessage = uFindMessage;
        s_nAnswers = 0;
        const HINSTANCE hInstance = GetModuleHandleA(nullptr);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = AnswerSlowly;
        windowClass.hInstance = hInstance;
        windowClass.lpszClassName = CLASS_NAME;
        RegisterClassA(&windowClass);
        std::promise<DWORD> made;
        m_Thread = std::jthread([&] {
            const HWND hWnd = CreateWindowA(CLASS_NAME, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, hInstance, nullptr);
            for (int i = 0; i < nChildren; ++i)
                CreateWindowA(CLASS_NAME, "", WS_CHILD, 0, 0, 1, 1, hWnd, nullptr, hInstance, nullptr);
            made.set_value(GetCurrentThreadId());
            for (MSG msg; GetMessageA(&msg, nullptr, 0, 0) > 0;)
                DispatchMessageA(&msg);
            DestroyWindow(hWnd);
        });
        m_idThread = made.get_future().get();
    }

    ~TSlowProgram()
    {
        PostThreadMessageA(m_idThread, WM_QUIT, 0, 0);
        m_Thread.join();
        UnregisterClassA(CLASS_NAME, GetModuleHandleA(nullptr));
    }

    /// As a search meets them, the input-method window of the thread included.
    long Windows() const
    {
        std::pair<DWORD, long> count{m_idThread, 0};
        EnumAllWindows(CountIfOfThread, reinterpret_cast<LPARAM>(&count));
        return count.second;
    }

    int Answers() const { return s_nAnswers; }

private:
    static constexpr char CLASS_NAME[] = "SlowToAnswer";
    static inline UINT s_uFindMessage = 0;
    static inline std::atomic<int> s_nAnswers = 0;

    static LRESULT CALLBACK AnswerSlowly(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        if (uMsg != s_uFindMessage)
            return DefWindowProcA(hWnd, uMsg, wParam, lParam);
        ++s_nAnswers;
        Sleep(ANSWER_TIME * 3 / 2);
        return 0;
    }

    static BOOL CALLBACK CountIfOfThread(HWND hWnd, LPARAM lParam)
    {
        auto& [idThread, lWindows] = *reinterpret_cast<std::pair<DWORD, long>*>(lParam);
        lWindows += GetWindowThreadProcessId(hWnd, nullptr) == idThread;
        return TRUE;
    }

    DWORD m_idThread = 0;
    std::jthread m_Thread;
};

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

TEST_F(ServerSearch, AFrozenProgramIsAskedOnceButEachOfItsWindowsIsCounted)
{
    const HWND hWndClient = Launch();
    const long lPolledWithout = SearchClient(nullptr, m_Block.uFindMessage).lPolled;
    const TSlowProgram slow(m_Block.uFindMessage, 20);

    const TSearchResult found = SearchClient(nullptr, m_Block.uFindMessage);

    EXPECT_EQ(found.hWndClient, hWndClient);
    EXPECT_EQ(slow.Answers(), 1);
    EXPECT_GT(slow.Windows(), 20);
    EXPECT_EQ(found.lPolled, lPolledWithout + slow.Windows());
}

// Noting the frozen program costs memory. A search that went on without it would report no client, and the call would
// start a second one.
TEST_F(ServerSearch, FailsWhenMemoryRunsOutRatherThanFindNothing)
{
    Launch();
    const TSlowProgram slow(m_Block.uFindMessage, 0);
    bool fThrown = false;
    EXPECT_TRUE(WithFailingAllocation(0, [&] {
        try {
            SearchClient(nullptr, m_Block.uFindMessage);
        } catch (const std::bad_alloc&) {
            fThrown = true;
        }
    }));
    EXPECT_TRUE(fThrown);
    EXPECT_NE(SearchClient(nullptr, m_Block.uFindMessage).hWndClient, nullptr) << "the next search is not hindered";
}

// A download's server window runs on a new thread each time.
TEST_F(ServerSearch, FindsTheClientFromANewThreadOnWhichTheRunTimeHasNoMemory)
{
    const HWND hWndClient = Launch();
    HWND hWndFound = nullptr;
    std::thread([&] {
        WithoutRunTimeMemory([&] { hWndFound = SearchClient(nullptr, m_Block.uFindMessage).hWndClient; });
    }).join();
    EXPECT_EQ(hWndFound, hWndClient);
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
