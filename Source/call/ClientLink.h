#pragma once

#include "call/ServerBlock.h"
#include "protocol/Wmuser.h"

/// What the dispatcher and the request handlers need of the server window.
///
/// Every send lets further messages in before it returns. One to a client that is gone or frozen answers 0.
class TClientLink {
public:
    virtual tagServerBlock& ServerBlock() const = 0;

    /// Acknowledges a request, and gives the client's answer.
    virtual LRESULT SendAck(TEnumEtsFunktion eCode) = 0;

    /// Sends what the server block's `CopyData` describes, and gives the client's answer.
    virtual LRESULT SendCopyData() = 0;

    /// Posts nothing while no client is known.
    virtual void PostToClient(UINT uMsg, WPARAM wParam, LPARAM lParam) = 0;

    /// False, with the thread's last error set, when the message could not be posted.
    virtual bool PostToServer(UINT uMsg, WPARAM wParam, LPARAM lParam) = 0;

    /// The call has its result, or its window was closed by hand; it closes once all handlers have returned.
    virtual bool HasCallEnded() const = 0;

    /// Ask before formatting a text that only the trace list would get.
    virtual bool IsMemoOn() const = 0;

    /// One line for the trace list, while that is on.
    virtual void MemoAdd(const AnsiString& text) = 0;

    /// Asks the client to end the call, because a request has failed.
    void PostStopPair()
    {
        const auto wServer = reinterpret_cast<WPARAM>(ServerBlock().hWndServer.load());
        PostToClient(WM_USER_CL_STOP, wServer, STOP_REQUEST_FAILED);
        PostToClient(WM_USER_SV_STOP, wServer, STOP_REQUEST_FAILED);
    }

protected:
    ~TClientLink() = default;
};
