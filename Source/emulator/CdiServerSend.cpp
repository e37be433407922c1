// How the server window talks to the client.

#include "emulator/BoundedSend.h"
#include "emulator/UnitCdiServer.h"

#include <algorithm>

LRESULT TFormCdiServer::SendAck(TEnumEtsFunktion eCode)
{
    return SendMessageLog(WM_USER_SV_ACK, eCode);
}

LRESULT TFormCdiServer::SendCopyData()
{
    return SendMessageLog(WM_COPYDATA, reinterpret_cast<LPARAM>(&m_ServerBlock.CopyData));
}

LRESULT TFormCdiServer::SendMessageLog(UINT uMsg, LPARAM lParam)
{
    MemoMessage(m_ServerBlock.hWndClient, {uMsg, Self(), lParam});
    const LRESULT lAnswer = SendToClient(uMsg, lParam);
    MemoAnswer(lAnswer);
    return lAnswer;
}

/// Waits for what is left of the client's liveness period.
LRESULT TFormCdiServer::SendToClient(UINT uMsg, LPARAM lParam)
{
    const HWND hWndClient = m_ServerBlock.hWndClient;
    if (!hWndClient)
        return 0;
    constexpr long long MAX_SECONDS = 3600;
    const UINT nSeconds = std::clamp(static_cast<long long>(m_nAttempts) - m_nAskAliveFailures, 1LL, MAX_SECONDS);
    if (const auto answer = SendBounded(hWndClient, uMsg, Self(), lParam, nSeconds * 1000, SMTO_NOTIMEOUTIFNOTHUNG))
        return *answer;

    // Wine ignores the flag. A client that still answers was not frozen: it has the message, and is showing a
    // dialog or waiting for one of ours. Its answer is lost, but it has refused nothing.
    return TimedOut() && SendBounded(hWndClient, WM_NULL, 0, 0) ? CLIENT_ACCEPTED : 0;
}

void TFormCdiServer::PostToClient(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Without a window the message would go to the queue of the calling thread, which is the host's.
    if (const HWND hWndClient = m_ServerBlock.hWndClient)
        PostMessageA(hWndClient, uMsg, wParam, lParam);
}

bool TFormCdiServer::PostToServer(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return PostMessageA(Handle(), uMsg, wParam, lParam);
}
