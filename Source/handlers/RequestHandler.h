#pragma once

#include "call/ClientLink.h"
#include "handlers/RequestFields.h"

/// What all handlers of the client's requests do alike: acknowledge, reply, stop the client, report a refusal.
/// Lines and boxes carry the name of the calling member.
///
/// A box lets further requests in, so a handler writes its reply area only after its last box.
class TRequestHandler {
public:
    explicit TRequestHandler(TClientLink& link) : m_Link(link) {}
    TRequestHandler(const TRequestHandler&) = delete;
    TRequestHandler& operator=(const TRequestHandler&) = delete;
    virtual ~TRequestHandler() = default;

protected:
    TClientLink& Link() const { return m_Link; }
    tagServerBlock& ServerBlock() const { return m_Link.ServerBlock(); }
    TCdiFunction& Service() const { return *ServerBlock().CdiFunction; }
    TTracer Tracer() const { return ServerBlock().Tracer(); }

    /// Reports a refusal and answers false; the request is then to be dropped.
    [[nodiscard]] bool Acknowledge(TEnumEtsFunktion eCode, TSite site = {}) const;

    /// Sends the reply and no more; false when the client refuses it.
    [[nodiscard]] bool SendReply(TEnumEtsFunktion eCode, TBytes reply) const;

    enum TStop { stNever, stIfRefused, stAlways };

    /// Sends the reply, then stops the client if `eStop` says so, then reports a refusal.
    void Reply(TEnumEtsFunktion eCode, TBytes reply, TStop eStop, TSite site = {}) const;

    /// Replies with `lCoResult`. The 16-bit form leaves the high word as an earlier request wrote it.
    void ReplyShort(TEnumEtsFunktion eCode, std::int16_t nResult, TStop eStop, TSite site = {}) const;
    void ReplyLong(TEnumEtsFunktion eCode, std::int32_t lResult, TStop eStop, TSite site = {}) const;

    /// The 16-bit reply to a change: 1 for S_OK, else 0. A failure stops the client, and so does a refusal.
    void ReplyOutcome(TEnumEtsFunktion eCode, HRESULT hr, TSite site = {}) const;

    /// The error line with the reason, then the stop pair, which asks the client to end the call.
    void StopClient(std::string_view reason, TSite site = {}) const;

    /// Tells a failure in the trace list, the log and a box.
    void Report(const AnsiString& message, TSite site = {}) const;

    /// The box for an operation of the data service that has answered E_INVALIDARG; nothing for any other result.
    static void ShowIfInvalidArgument(HRESULT hr, const char* szOperation, TSite site = {});

    /// One trace line for each field; none for a block that was too short to be read.
    void TraceFields(const TFields& fields, const std::optional<TSlots>& slots, TSite site = {}) const;
    void TraceCoResult(std::int32_t lResult, TSite site = {}) const;

private:
    TClientLink& m_Link;
};
