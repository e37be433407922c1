#include "tests/system/DownloadRig.h"

#include "tests/support/Windows.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

using namespace standin;

namespace {

std::vector<DWORD> ThreadsOfThisProcess()
{
    const TOwnedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    std::vector<DWORD> threads;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL fFound = Thread32First(snapshot.get(), &entry); fFound; fFound = Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId())
            threads.push_back(entry.th32ThreadID);
    }
    return threads;
}

/// With the thread that GoogleTest starts at a test's first trace, and keeps.
std::size_t CountThreadsAtRest()
{
    SCOPED_TRACE("");
    return ThreadsOfThisProcess().size();
}

/// Without the input-method window that the system gives a thread.
std::size_t CountWindowsOfThisProcess()
{
    std::size_t nCount = 0;
    for (HWND hWnd = nullptr; (hWnd = FindWindowExA(nullptr, hWnd, nullptr, nullptr));) {
        DWORD idProcess = 0;
        GetWindowThreadProcessId(hWnd, &idProcess);
        char szClass[8] = "";
        GetClassNameA(hWnd, szClass, sizeof szClass);
        nCount += idProcess == GetCurrentProcessId() && szClass != std::string_view("IME");
    }
    return nCount;
}

void Erase(AnsiString& text, std::string_view part)
{
    if (const auto nAt = text.find(part); nAt != AnsiString::npos)
        text.erase(nAt, part.size());
}

} // namespace

TDownloadRig::TDownloadRig(const char* szCdiLibrary)
    : TRig({.CdiLibrary = szCdiLibrary}), m_nThreads(CountThreadsAtRest()), m_nWindows(CountWindowsOfThisProcess())
{
}

TDownloadRig::~TDownloadRig()
{
    ReleaseDriver();
    ExpectNothingLeft();
    EXPECT_EQ(Plugin().CanUnloadNow(), S_OK);
}

IUnknown* TDownloadRig::Driver()
{
    if (!m_spDriver)
        m_spDriver = Create<IUnknown>("tavoZed3.tavoHawk");
    return m_spDriver.Get();
}

void TDownloadRig::Prepare(const TClientScript& script)
{
    client.Forget();
    client.Play(script);
    log.Clear();
    boxes.Clear();
    engine.passes.clear();
    engine.callback.reports.clear();
}

HRESULT TDownloadRig::Download(const TClientScript& script)
{
    Prepare(script);
    return engine.Download(Driver());
}

TRows TDownloadRig::Replies() const
{
    TRows rows;
    for (const TEntry& entry : client.Entries(ekReply)) {
        if (entry.lParam < 5100)
            continue;
        AnsiString& row = rows.emplace_back(Format("%ld:", entry.lParam));
        for (const BYTE nByte : entry.Bytes)
            row += Format(" %02X", nByte);
    }
    return rows;
}

TRows TDownloadRig::Errors() const
{
    TRows rows;
    for (const AnsiString& line : log.Lines()) {
        if (!line.starts_with("2 "))
            continue;
        Erase(rows.emplace_back(line.substr(2)), "TtavoHawkImpl::");
        Erase(rows.back(), " -ERROR-");
    }
    return rows;
}

void TDownloadRig::ExpectNothingLeft()
{
    EXPECT_EQ(host.References(), 0);
    EXPECT_EQ(CountWindowsOfThisProcess(), m_nWindows);
    // The system lists a thread for a moment after its end.
    EXPECT_TRUE(PumpUntil([&] { return ThreadsOfThisProcess().size() <= m_nThreads; }));
}
