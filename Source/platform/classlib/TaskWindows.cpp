#include "platform/classlib/TaskWindows.h"

namespace {

BOOL CALLBACK CollectIfUsable(HWND hWnd, LPARAM lParam) noexcept
try {
    if (IsWindowVisible(hWnd) && IsWindowEnabled(hWnd))
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
} catch (...) {
    return FALSE; // Without memory the windows found so far are all that the box disables.
}

} // namespace

HWND ActiveTaskWindow()
{
    const HWND hWnd = GetActiveWindow();
    return IsWindowVisible(hWnd) && !IsIconic(hWnd) ? hWnd : nullptr;
}

TDisabledTaskWindows::TDisabledTaskWindows(HWND hWndExcept) : m_hWndActive(ActiveTaskWindow())
{
    EnumThreadWindows(GetCurrentThreadId(), CollectIfUsable, reinterpret_cast<LPARAM>(&m_Disabled));
    std::erase(m_Disabled, hWndExcept);
    for (const HWND hWnd : m_Disabled)
        EnableWindow(hWnd, FALSE);
}

TDisabledTaskWindows::~TDisabledTaskWindows()
{
    for (const HWND hWnd : m_Disabled)
        EnableWindow(hWnd, TRUE);
    if (IsWindowVisible(m_hWndActive))
        SetActiveWindow(m_hWndActive);
}
