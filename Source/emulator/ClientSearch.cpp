#include "emulator/ClientSearch.h"

#include "emulator/BoundedSend.h"
#include "platform/classlib/Desktop.h"
#include "protocol/Wmuser.h"

#include <exception>
#include <new>
#include <set>

namespace {

class TSearch;

/// Where each thread finds its running search. Not `thread_local`, which this compiler emulates: its first use on a
/// thread allocates, and when that fails the run-time aborts the host.
class TSearchSlot {
public:
    TSearchSlot() : m_dwIndex(TlsAlloc()) {}
    ~TSearchSlot()
    {
        if (m_dwIndex != TLS_OUT_OF_INDEXES)
            TlsFree(m_dwIndex);
    }
    TSearchSlot(const TSearchSlot&) = delete;
    TSearchSlot& operator=(const TSearchSlot&) = delete;

    TSearch* Get() const
    {
        return m_dwIndex == TLS_OUT_OF_INDEXES ? nullptr : static_cast<TSearch*>(TlsGetValue(m_dwIndex));
    }

    /// A slot past the first 64 costs the system memory on each new thread.
    void Set(TSearch* pSearch) const
    {
        if (m_dwIndex == TLS_OUT_OF_INDEXES || !TlsSetValue(m_dwIndex, pSearch))
            throw std::bad_alloc();
    }

    void Clear() const noexcept
    {
        if (m_dwIndex != TLS_OUT_OF_INDEXES)
            TlsSetValue(m_dwIndex, nullptr);
    }

private:
    DWORD m_dwIndex;
};

/// Taken when the module loads.
const TSearchSlot g_SearchSlot;

/// The running search of its thread, for as long as it lives.
class TSearch {
public:
    TSearch(HWND hWndServer, UINT uFindMessage) : m_hWndServer(hWndServer), m_uFindMessage(uFindMessage)
    {
        g_SearchSlot.Set(this);
    }
    ~TSearch() { g_SearchSlot.Clear(); }

    /// Throws what has ended the search early.
    const TSearchResult& Result() const
    {
        if (m_Failure)
            std::rethrow_exception(m_Failure);
        return m_Result;
    }

    /// False when the search has failed, which ends the enumeration: the failure is raised once it has returned.
    bool TryToAsk(HWND hWnd) noexcept
    {
        try {
            Ask(hWnd);
            return true;
        } catch (...) {
            m_Failure = std::current_exception();
            return false;
        }
    }

private:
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
    std::exception_ptr m_Failure;
};

} // namespace

TSearchResult SearchClient(HWND hWndServer, UINT uFindMessage)
{
    TSearch search(hWndServer, uFindMessage);
    EnumAllWindows(MorvEnumWindowsProc, 0);
    return search.Result();
}

BOOL CALLBACK MorvEnumWindowsProc(HWND hWnd, LPARAM /*lParam*/)
{
    TSearch* const pSearch = g_SearchSlot.Get();
    return pSearch && pSearch->TryToAsk(hWnd);
}
