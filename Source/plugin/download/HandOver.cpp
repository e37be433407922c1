// The driver's side of the hand-over; `TCdiEteEib` is the other.

#include "foundation/CodeTexts.h"
#include "plugin/download/tavoHawkImpl.h"

namespace {

constexpr DWORD END_CHECK_INTERVAL = 100;

const char* TextModalResult(std::int32_t nModalResult)
{
    switch (nModalResult) {
    case 0: return "0 = [Thread liefert am Ende noch 0 als ModalResult!]";
    case CDI_OK: return "1 = mrOk";
    case CDI_CANCEL: return "2 = mrCancel";
    default: return "'unbekannt'";
    }
}

} // namespace

void TtavoHawkImpl::OpenHandOver(TSite site)
{
    // One exchange, because the carrier may store ehpAuftrag between a look and a write.
    TEnumHawkPhase eFound = ehpStart;
    ServerBlock().Hawk.ePhase.compare_exchange_strong(eFound, ehpWait);

    if (eFound == ehpStart || eFound == ehpWait) {
        Tracer().Trace(" - 'ehpWait' --> Hawk.ePhase", site);
    } else if (eFound != ehpAuftrag) {
        Tracer().Error("unknown TEnumHawkPhase: " + TextEnumHawkPhase(eFound), site);
        throw HRESULT{E_UNEXPECTED};
    }
}

HRESULT TtavoHawkImpl::WaitForPhase(TEnumHawkPhase eAwaited, IDownloadCallback& callback)
{
    TRACE("Entry: %s", TextEnumHawkPhase(eAwaited).c_str());
    std::optional<HRESULT> hrEnd;
    DWORD dwLastCheck = GetTickCount();
    while (!hrEnd && m_ThreadCdiDoDownload2->GetHawkPhase() != eAwaited) {
        callback.QueryAbort(); // only the answer at a check counts
        RepaintWindows();
        PauseBetweenLooks();
        if (GetTickCount() - dwLastCheck > END_CHECK_INTERVAL) {
            dwLastCheck += END_CHECK_INTERVAL;
            hrEnd = LookForEnd(callback);
        }
    }
    const HRESULT hr = hrEnd.value_or(S_OK);
    TRACE("Exit: %s [%s]", TextEnumHawkPhase(eAwaited).c_str(), TextHResult(hr).c_str());
    return hr;
}

/// Nothing while the download goes on.
std::optional<HRESULT> TtavoHawkImpl::LookForEnd(IDownloadCallback& callback, TSite site)
{
    if (m_ThreadCdiDoDownload2->IsFinished()) {
        CloseHandOver(ehpExit, site);
        return DownloadResult(site);
    }
    if (callback.QueryAbort() != S_OK) {
        CloseHandOver(ehpAbbruch, site);
        return E_ABORT;
    }
    return std::nullopt;
}

void TtavoHawkImpl::CloseHandOver(TEnumHawkPhase ePhase, TSite site)
{
    TRACE_TAIL_AT(site, " - '%s' --> Hawk.ePhase", TextEnumHawkPhase(ePhase).c_str());
    m_ThreadCdiDoDownload2->SetHawkPhase(ePhase);
    m_ThreadCdiDoDownload2->ResetSupportWindow();
}

HRESULT TtavoHawkImpl::DownloadResult(TSite site) const
{
    const std::int32_t nReturn = m_ThreadCdiDoDownload2->CallResult();
    const std::int32_t nModalResult = m_ThreadCdiDoDownload2->ModalResult();
    TRACE_TAIL_AT(site, " - m_ThreadCdiDoDownload2->m_nReturn = [%d]", nReturn);
    TRACE_TAIL_AT(site, " - m_ThreadCdiDoDownload2->ModalResult() = %s", TextModalResult(nModalResult));

    switch (nModalResult) {
    case 0: // no window was shown, or it was closed by hand
    case CDI_OK: return nReturn == CDI_OK ? S_FALSE : E_FAIL;
    case CDI_CANCEL: return E_FAIL;
    default: return E_UNEXPECTED;
    }
}

void TtavoHawkImpl::RepaintWindows() const
{
    for (const HWND hWnd : {ServerBlock().hWndParent, ServerBlock().hWndSupport.load()}) {
        if (hWnd)
            UpdateWindow(hWnd);
    }
}

/// `reply` lies in the server block, since it is sent after this call of the host may have returned.
void TtavoHawkImpl::PrepareReply(TBytes reply)
{
    ServerBlock().Hawk.Reply = reply;
}

void TtavoHawkImpl::DoSendEibLibReturn(TEibLibReturn wReturn)
{
    TRACE("Entry");
    ServerBlock().wEibLibReturn = wReturn;
    PrepareReply(BytesOf(ServerBlock().wEibLibReturn));
    TRACE("Exit");
}

/// Ends the download with `hr`. The client gets `wReturn` once the worker thread is terminated.
void TtavoHawkImpl::FailRequest(std::string_view reason, TEibLibReturn wReturn, HRESULT hr, TSite site)
{
    Tracer().Error(reason, site);
    DoSendEibLibReturn(wReturn);
    throw hr;
}
