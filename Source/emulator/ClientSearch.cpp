#include "emulator/ClientSearch.h"

#include "emulator/BoundedSend.h"
#include "platform/classlib/Desktop.h"
#include "protocol/Wmuser.h"

#include <set>

namespace {

class TSearch;
thread_local TSearch* g_pSearch = nullptr;

/// The running search of its thread, for as long as it lives.
class TSearch {
public:
    TSearch(HWND hWndServer, UINT uFindMessage) : m_hWndServer(hWndServer), m_uFindMessage(uFindMessage)
    {
        g_pSearch = this;
    }
    ~TSearch() { g_pSearch = nullptr; }

    const TSearchResult& Result() const { return m_Result; }

    void Ask(HWND hWnd)
    {
        if (hWnd == m_hWndServer)
            return;
        ++m_Result.lPolled;
        // A window of a frozen thread is counted but not asked: asking would only cost another wait.
        if (m_FrozenThreads.contains(GetWindowThreadProcessId(hWnd, nullptr)))
            return;
        if (Send(hWnd, m_uFindMessage, FIND_SEARCH_VALUE) != FIND_ANSWER_VALUE)
            return;
        if (++m_Result.lAnswered == 1)
            m_Result.hWndClient = hWnd;
        else
            Send(hWnd, WM_USER_CL_STOP, 0);
    }

private:
    std::optional<LRESULT> Send(HWND hWnd, UINT uMsg, LPARAM lParam)
    {
        const auto wServer = reinterpret_cast<WPARAM>(m_hWndServer);
        const auto answer = SendBounded(hWnd, uMsg, wServer, lParam, ANSWER_TIME, SMTO_ABORTIFHUNG);
        if (!answer && TimedOut())
            m_FrozenThreads.insert(GetWindowThreadProcessId(hWnd, nullptr));
        return answer;
    }

    HWND m_hWndServer;
    UINT m_uFindMessage;
    std::set<DWORD> m_FrozenThreads;
    TSearchResult m_Result;
};

} // namespace

TSearchResult SearchClient(HWND hWndServer, UINT uFindMessage)
{
    TSearch search(hWndServer, uFindMessage);
    EnumAllWindows(MorvEnumWindowsProc, 0);
    return search.Result();
}

BOOL CALLBACK MorvEnumWindowsProc(HWND hWnd, LPARAM /*lParam*/)
try {
    if (g_pSearch)
        g_pSearch->Ask(hWnd);
    return g_pSearch != nullptr;
} catch (...) {
    return FALSE;
}
