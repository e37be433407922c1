#pragma once

#include "handlers/RequestHandler.h"

/// Carries the client's bus requests during a download to the download driver, which works on the host's thread,
/// and its replies back.
class TCdiEteEib : public TRequestHandler {
public:
    explicit TCdiEteEib(TClientLink& link);
    ~TCdiEteEib() override;

    /// Dispatches the thread's messages until the reply is sent or the download is stopped. The driver reads the
    /// request in place meanwhile.
    void Execute(const COPYDATASTRUCT& request);

private:
    bool Carry(const COPYDATASTRUCT& request, TSite site = {});
    void HandOver(const COPYDATASTRUCT& request, TSite site);
    bool WaitForTurn() const;
    bool WaitForReply() const;
    bool IsTerminated() const;
};
