#include "handlers/RequestHandler.h"

#include "foundation/CodeTexts.h"
#include "foundation/DetailBox.h"

bool TRequestHandler::Acknowledge(TEnumEtsFunktion eCode, TSite site) const
{
    if (m_Link.SendAck(eCode) == CLIENT_ACCEPTED)
        return true;
    Report(site.Prefix() + ": WM_USER_SV_ACK failed!", site);
    return false;
}

bool TRequestHandler::SendReply(TEnumEtsFunktion eCode, TBytes reply) const
{
    ServerBlock().CopyData = {static_cast<ULONG_PTR>(eCode), reply.size(), const_cast<std::byte*>(reply.data())};
    return m_Link.SendCopyData() == CLIENT_ACCEPTED;
}

void TRequestHandler::Reply(TEnumEtsFunktion eCode, TBytes reply, TStop eStop, TSite site) const
{
    const bool fRefused = !SendReply(eCode, reply);
    if (eStop == stAlways || (eStop == stIfRefused && fRefused))
        StopClient("DalReturn == DAL_ERR (WM_USER_CL_STOP & WM_USER_SV_STOP)", site);
    if (fRefused)
        Report(site.Prefix() + ": WM_COPYDATA failed!", site);
}

void TRequestHandler::ReplyShort(TEnumEtsFunktion eCode, std::int16_t nResult, TStop eStop, TSite site) const
{
    ReplyLong(eCode, MAKELONG(nResult, HIWORD(ServerBlock().lCoResult)), eStop, site);
}

void TRequestHandler::ReplyLong(TEnumEtsFunktion eCode, std::int32_t lResult, TStop eStop, TSite site) const
{
    ServerBlock().lCoResult = lResult;
    Reply(eCode, BytesOf(ServerBlock().lCoResult), eStop, site);
}

void TRequestHandler::ReplyOutcome(TEnumEtsFunktion eCode, HRESULT hr, TSite site) const
{
    ReplyShort(eCode, hr == S_OK, FAILED(hr) ? stAlways : stIfRefused, site);
}

void TRequestHandler::StopClient(std::string_view reason, TSite site) const
{
    Tracer().Error(reason, site);
    m_Link.PostStopPair();
}

void TRequestHandler::Report(const AnsiString& message, TSite site) const
{
    m_Link.MemoAdd(message);
    Tracer().Error(message, site);
    ShowErrorBox(message, site);
}

void TRequestHandler::ShowIfInvalidArgument(HRESULT hr, const char* szOperation, TSite site)
{
    if (hr == E_INVALIDARG)
        ShowErrorBox(Format("%s() = E_INVALIDARG", szOperation), site);
}

void TRequestHandler::TraceFields(const TFields& fields, const std::optional<TSlots>& slots, TSite site) const
{
    if (!slots)
        return;
    for (std::size_t n = 0; n < fields.size() && fields[n].szName; ++n)
        TRACE_TAIL_AT(site, " - %s", fields[n].Describe((*slots)[n]).c_str());
}

void TRequestHandler::TraceCoResult(std::int32_t lResult, TSite site) const
{
    TRACE_TAIL_AT(site, " - lCoResult=%d %s", lResult, TextCoResult(lResult).c_str());
}
