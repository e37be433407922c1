#include "tests/support/HandlerFault.h"

#include "tests/support/Allocations.h"

#include <algorithm>
#include <string_view>

namespace {

std::atomic<THandlerFault*> g_pFault = nullptr;
/// Outlives the fault, for a window that outlives it.
std::atomic<WNDPROC> g_pfnServerProc = nullptr;

/// Sends no message: it is asked from a hook of sent messages. The window's caption of the call is set after its
/// procedure, which is then the form's.
bool IsServerWindow(HWND hWnd)
{
    char szClass[8] = "";
    wchar_t szCaption[32] = L"";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    InternalGetWindowText(hWnd, szCaption, std::size(szCaption));
    return std::string_view(szClass) == "#32770" && std::wstring_view(szCaption).starts_with(L"CdiServer:");
}

BOOL CALLBACK NoteControlId(HWND hWnd, LPARAM lParam)
{
    auto& nLastId = *reinterpret_cast<UINT_PTR*>(lParam);
    nLastId = std::max<UINT_PTR>(nLastId, GetDlgCtrlID(hWnd));
    return TRUE;
}

} // namespace

THandlerFault::THandlerFault(long nSucceeding, TPick pick, bool fAnyThread)
    : m_nSucceeding(nSucceeding), m_Pick(std::move(pick))
{
    g_pFault = this;
    if (fAnyThread)
        m_Looker = std::jthread([this] { Look(); });
    else
        m_hHook = SetWindowsHookExA(WH_CALLWNDPROC, SeeSentMessage, nullptr, GetCurrentThreadId());
}

THandlerFault::~THandlerFault()
{
    m_fStop = true;
    if (m_Looker.joinable())
        m_Looker.join();
    if (m_hHook)
        UnhookWindowsHookEx(m_hHook);
    g_pFault = nullptr;
}

THandlerFault::TPick THandlerFault::Timer(TServerTimer eTimer, const std::function<bool()>& when)
{
    return [eTimer, when](UINT uMsg, WPARAM wParam, const std::function<UINT_PTR(TServerTimer)>& timers) {
        return uMsg == WM_TIMER && wParam == timers(eTimer) && (!when || when());
    };
}

THandlerFault::TPick THandlerFault::Message(UINT uPicked)
{
    return [uPicked](UINT uMsg, WPARAM, const std::function<UINT_PTR(TServerTimer)>&) { return uMsg == uPicked; };
}

/// The form is sent messages when it is shown, after its caption of the call is set: so its procedure is taken before
/// any timer can tick.
LRESULT CALLBACK THandlerFault::SeeSentMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    THandlerFault* const pFault = g_pFault;
    if (nCode == HC_ACTION && pFault && !pFault->m_hWndServer && IsServerWindow(sent.hwnd))
        pFault->Take(sent.hwnd);
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void THandlerFault::Look()
{
    while (!m_fStop && !m_hWndServer) {
        EnumWindows(LookAt, reinterpret_cast<LPARAM>(this));
        Sleep(5);
    }
}

BOOL CALLBACK THandlerFault::LookAt(HWND hWnd, LPARAM lFault)
{
    DWORD idProcess = 0;
    GetWindowThreadProcessId(hWnd, &idProcess);
    if (idProcess != GetCurrentProcessId() || !IsServerWindow(hWnd))
        return TRUE;
    reinterpret_cast<THandlerFault*>(lFault)->Take(hWnd);
    return FALSE;
}

void THandlerFault::Take(HWND hWnd)
{
    g_pfnServerProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass));
    m_hWndServer = hWnd;
}

LRESULT CALLBACK THandlerFault::Subclass(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const auto pass = [&] { return CallWindowProcA(g_pfnServerProc, hWnd, uMsg, wParam, lParam); };
    THandlerFault* const pFault = g_pFault;
    if (!pFault || pFault->m_hWndServer != hWnd || pFault->m_nDepth > 0)
        return pass();
    // Its controls are made after it, and have all been made before its first timer ticks.
    const auto timers = [&](TServerTimer eTimer) {
        UINT_PTR nLastId = 0;
        EnumChildWindows(hWnd, NoteControlId, reinterpret_cast<LPARAM>(&nLastId));
        return nLastId + 1 + eTimer;
    };
    if (!pFault->m_Pick(uMsg, wParam, timers))
        return pass();
    ++pFault->m_nRuns;
    ++pFault->m_nDepth;
    LRESULT lResult = 0;
    if (WithFailingAllocation(pFault->m_nSucceeding, [&] { lResult = pass(); }))
        pFault->m_fFailed = true;
    --pFault->m_nDepth;
    return lResult;
}
