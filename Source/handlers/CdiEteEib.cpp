#include "handlers/CdiEteEib.h"

#include "foundation/CodeTexts.h"
#include "platform/classlib/Thread.h"

namespace {

bool IsBusCode(std::int32_t nCode)
{
    const auto within = [&](std::int32_t nFirst, std::int32_t nLast) { return nCode >= nFirst && nCode <= nLast; };
    return within(FKT_EibExecuteProcedure, FKT_EibGetRomMask) || within(FKT_EibSetAddress, FKT_EibResetEibBcu) ||
           within(FKT_EibWriteMem, FKT_EibReadUserMemBlock) || within(FKT2_SetProgressBar, FKT2_ShowError);
}

} // namespace

TCdiEteEib::TCdiEteEib(TClientLink& link) : TRequestHandler(link)
{
    TRACE_ENTRY();
}

TCdiEteEib::~TCdiEteEib()
{
    TRACE_ENTRY_QUIETLY();
}

void TCdiEteEib::Execute(const COPYDATASTRUCT& request)
{
    const auto nCode = static_cast<std::int32_t>(request.dwData);
    TRACE("Entry [%s]", TextCdiFunktion(nCode).c_str());
    if (!IsBusCode(nCode))
        StopClient(Format("unknown TEnumEtsFunktion (0x%08X = %d)", nCode, nCode));
    else if (!Carry(request))
        return;
    TRACE("Exit [%s]", TextCdiFunktion(nCode).c_str());
}

/// False when the client refuses the acknowledge or the reply.
bool TCdiEteEib::Carry(const COPYDATASTRUCT& request, TSite site)
{
    const auto eCode = static_cast<TEnumEtsFunktion>(request.dwData);
    if (!WaitForTurn())
        return true;
    if (Link().SendAck(eCode) != CLIENT_ACCEPTED) {
        Tracer().Error("WM_USER_SV_ACK(" + TextCdiFunktion(eCode) + ") != 1", site);
        return false;
    }

    HandOver(request, site);
    if (!WaitForReply())
        return true;
    // A client that misses a reply gets no further request through: the phase stays as it is.
    if (!SendReply(eCode, ServerBlock().Hawk.Reply)) {
        Tracer().Error("Antwort: WM_COPYDATA(" + TextCdiFunktion(eCode) + ") != 1", site);
        return false;
    }

    TEnumHawkPhase eAnswered = ehpWmCopyData;
    if (ServerBlock().Hawk.ePhase.compare_exchange_strong(eAnswered, ehpWait))
        Tracer().Trace(" - \"ehpWait\" --> Hawk.ePhase", site);
    return true;
}

void TCdiEteEib::HandOver(const COPYDATASTRUCT& request, TSite site)
{
    tagServerBlock& block = ServerBlock();
    block.RequestCopyData = request;
    block.Hawk.wMeterPosition = block.wMeterPosition;
    block.Hawk.MeterText1 = block.MeterText1;
    block.Hawk.Reply = {};
    Tracer().Trace(" - \"ehpAuftrag\" --> Hawk.ePhase", site);
    block.Hawk.ePhase = ehpAuftrag;
}

/// False when the call ends first: its window cannot close while this handler is on the stack.
bool TCdiEteEib::WaitForTurn() const
{
    while (ServerBlock().Hawk.ePhase != ehpWait) {
        PauseBetweenLooks();
        if (IsTerminated())
            break;
        if (Link().HasCallEnded())
            return false;
    }
    return true;
}

/// False when the download is stopped without a reply. The end of the call does not end this wait, because the
/// driver may still be reading the request.
bool TCdiEteEib::WaitForReply() const
{
    do
        PauseBetweenLooks();
    while (ServerBlock().Hawk.ePhase != ehpWmCopyData && !IsTerminated());
    return !ServerBlock().Hawk.Reply.empty();
}

bool TCdiEteEib::IsTerminated() const
{
    const TThread* pThread = ServerBlock().DownloadThread;
    return pThread && pThread->Terminated();
}
