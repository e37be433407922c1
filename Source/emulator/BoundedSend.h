#pragma once

#include <optional>
#include <windows.h>

/// So many milliseconds a window of another program gets for a message that costs it no work.
inline constexpr UINT ANSWER_TIME = 1000;

/// Sends a message and gives its answer; nothing when the window is gone or the time is up.
///
/// The time runs on while the calling thread handles the messages that are sent to it meanwhile. The system has its
/// own copy of a WM_COPYDATA block, so the caller may reuse the block whatever the outcome.
inline std::optional<LRESULT> SendBounded(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                          UINT nMilliseconds = ANSWER_TIME, UINT uFlags = SMTO_NORMAL)
{
    DWORD_PTR nAnswer = 0;
    if (!SendMessageTimeoutA(hWnd, uMsg, wParam, lParam, uFlags, nMilliseconds, &nAnswer))
        return std::nullopt;
    return static_cast<LRESULT>(nAnswer);
}

/// Whether the last send failed because its time was up.
inline bool TimedOut()
{
    return GetLastError() == ERROR_TIMEOUT;
}
