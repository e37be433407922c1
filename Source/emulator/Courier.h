#pragma once

#include "platform/classlib/Thread.h"

#include <cstddef>
#include <optional>
#include <vector>

/// Carries the call's WM_COPYDATA to the client on a thread of its own.
///
/// A client may stay inside that message for the whole call, so no time limit fits it; and a send without a limit
/// would hold the host for ever if the client froze. This one can be abandoned at any moment, by destroying the
/// courier, and leaves the server window free to watch the client meanwhile.
class TCourier final : TThread {
public:
    /// Copies the block. Posts `uDone` to the server window when the client has answered or is gone.
    TCourier(HWND hWndClient, const COPYDATASTRUCT& call, HWND hWndServer, UINT uDone);
    ~TCourier() override;

    bool IsDone() const { return m_fDone; }
    /// Valid once it is done. Nothing when the system refused the courier its window, so that nothing was sent.
    std::optional<LRESULT> Answer() const { return m_Answer; }

private:
    void Execute() override;

    HWND m_hWndClient;
    HWND m_hWndServer;
    UINT m_uDone;
    ULONG_PTR m_nCode;
    std::vector<std::byte> m_Block;
    std::atomic<HWND> m_hWndRecall = nullptr;
    std::optional<LRESULT> m_Answer;
    std::atomic<bool> m_fDone = false;
};
