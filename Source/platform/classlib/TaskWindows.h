#pragma once

#include <windows.h>

#include <vector>

/// The calling thread's active window, if the user can see it.
HWND ActiveTaskWindow();

/// While it lives, the windows of the calling thread take no input. It leaves alone those that are hidden or disabled
/// already, and so nests.
class TDisabledTaskWindows {
public:
    explicit TDisabledTaskWindows(HWND hWndExcept);
    TDisabledTaskWindows(const TDisabledTaskWindows&) = delete;
    TDisabledTaskWindows& operator=(const TDisabledTaskWindows&) = delete;
    ~TDisabledTaskWindows();

private:
    HWND m_hWndActive;
    std::vector<HWND> m_Disabled;
};
