#pragma once

#include "call/ClientLink.h"
#include "emulator/Routes.h"
#include "platform/classlib/Window.h"

#include <list>

/// Hands each request of the client to the handler of its function code, which it makes on first use.
/// It may be entered again while a request is still inside its handler.
class TRxWmCopyData {
public:
    explicit TRxWmCopyData(TClientLink& link);
    ~TRxWmCopyData();

    /// Serves a WM_COPYDATA or a WM_USER_PRIVATE_COPYDATA. Anybody can post the latter, so it is dropped unless it
    /// carries a copy that this dispatcher has posted and not yet served.
    void Bearbeitung(const TMessage& message);

private:
    /// A bus request on its way through the message queue, which lets the client's send return first.
    struct TRepost {
        std::vector<std::byte> Block;
        COPYDATASTRUCT Request = {};
    };

    TTracer Tracer() const { return m_Link.ServerBlock().Tracer(); }

    void Route(WPARAM wSender, const COPYDATASTRUCT& request);
    void ServeLive(const COPYDATASTRUCT& request) noexcept;
    void ServeRepost(const TMessage& message);
    void Repost(WPARAM wSender, const COPYDATASTRUCT& request);
    void ServeUnknown(TEnumEtsFunktion eCode);
    void TraceName(const COPYDATASTRUCT& request) const;
    void TraceBusRequest(const COPYDATASTRUCT& request) const;

    TClientLink& m_Link;
    THandlers m_Handlers;
    std::list<TRepost> m_Reposts;
};
