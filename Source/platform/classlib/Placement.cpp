#include "platform/classlib/Placement.h"

#include "platform/classlib/TaskWindows.h"

#include <algorithm>

namespace {

RECT WorkAreaAround(HWND hWnd)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

/// Where a stretch begins that is centred on `nCenter` and moved between the bounds; the lower bound wins.
LONG Centered(LONG nLength, LONG nCenter, LONG nLow, LONG nHigh)
{
    return std::max(nLow, std::min(nCenter - nLength / 2, nHigh - nLength));
}

} // namespace

HWND ActiveHostWindow()
{
    if (const HWND hWnd = ActiveTaskWindow())
        return hWnd;
    const HWND hWnd = GetForegroundWindow();
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hWnd, &dwProcess);
    return dwProcess == GetCurrentProcessId() && IsWindowVisible(hWnd) && !IsIconic(hWnd) ? hWnd : nullptr;
}

HWND LastingOwner()
{
    const HWND hWnd = GetAncestor(ActiveTaskWindow(), GA_ROOTOWNER);
    return MAKEINTATOM(GetClassWord(hWnd, GCW_ATOM)) == WC_DIALOG ? nullptr : hWnd;
}

void CenterWindow(HWND hWnd, HWND hWndBase)
{
    const RECT screen = WorkAreaAround(hWndBase);
    RECT base = screen;
    if (hWndBase)
        GetWindowRect(hWndBase, &base);
    RECT own{};
    GetWindowRect(hWnd, &own);
    const LONG nLeft = Centered(own.right - own.left, (base.left + base.right) / 2, screen.left, screen.right);
    const LONG nTop = Centered(own.bottom - own.top, (base.top + base.bottom) / 2, screen.top, screen.bottom);
    SetWindowPos(hWnd, nullptr, nLeft, nTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
