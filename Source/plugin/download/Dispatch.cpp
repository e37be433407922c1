#include "foundation/CodeTexts.h"
#include "foundation/SprTavoZed3.h"
#include "platform/classlib/Application.h"
#include "platform/com/Automation.h"
#include "plugin/download/tavoHawkImpl.h"

const TtavoHawkImpl::tagService& TtavoHawkImpl::ServiceFor(const COPYDATASTRUCT& request)
{
    using T = TtavoHawkImpl;
    static constexpr tagService services[] = {
        {FKT_EibGetRomMask, nullptr, &T::DoEibGetRomMask},
        {FKT_EibSetAddress, nullptr, &T::DoEibSetAddress},
        {FKT_EibStopComm, nullptr, &T::DoEibStopComm},
        {FKT_EibStartComm, &T::DoEibStartComm1, &T::DoEibStartComm2},
        {FKT_EibResetEibBcu, &T::DoEibResetEibBcu1, &T::DoEibResetEibBcu2},
        {FKT_EibWriteMemBlock, &T::DoEibWriteMemBlock1, &T::DoEibWriteMemBlock2},
        {FKT_EibReadMemBlock, &T::DoEibReadMemBlock1, &T::DoEibReadMemBlock2},
        {FKT_EibWriteUserMemBlock, &T::BuildUserMemWrite, &T::DoEibWriteUserMemBlock2},
        {FKT_EibReadUserMemBlock, &T::DoEibReadUserMemBlock1, &T::DoEibReadUserMemBlock2},
        {FKT_EibExecuteProcedure, &T::DoEibExecuteProcedure1, &T::DoEibExecuteProcedure2},
        {FKT_EibDbDoDownload2, &T::DoEibDbDoDownload2, nullptr},
        {FKT_EibWriteMem, &T::DoEibWriteMem1, nullptr},
        {FKT_EibReadMem, &T::DoEibReadMem1, nullptr},
        {FKT2_SetProgressBar, &T::DoSetProgressBar, nullptr},
        {FKT2_ShowError, &T::DoShowError, nullptr},
    };
    for (const tagService& service : services) {
        if (service.eCode == static_cast<TEnumEtsFunktion>(request.dwData))
            return service;
    }
    throw HRESULT{E_UNEXPECTED};
}

HRESULT TtavoHawkImpl::Auftrag(const tagHostCall& call)
{
    TRACE("Entry");
    const HRESULT hr = EndingOnThrow([&] { return ServeUntilPass(call, {}); }, "E_UNEXPECTED");
    TraceResult(hr);
    TRACE("Exit");
    return hr;
}

HRESULT TtavoHawkImpl::ServeUntilPass(const tagHostCall& call, TSite site)
try {
    if (fWriteUserMemPending)
        return BuildUserMemWrite(call);

    if (eHawkLastExit == hleLoop) {
        ReportProgress(call.callback);
        Answer(call.imageIn, site);
    }
    for (;;) {
        PASS_UNLESS_OK(WaitForPhase(ehpAuftrag, call.callback));
        m_Request = m_ThreadCdiDoDownload2->GetRequest();
        if (const auto build = ServiceFor(m_Request).build)
            return (this->*build)(call);
        Answer(call.imageIn, site);
    }
} catch (const EBadRequest& error) {
    FailRequest(TextCdiFunktion(m_Request.dwData) + ": " + error.what(), EIBLIB_ERR_NO_DATA, E_UNEXPECTED, site);
}

void TtavoHawkImpl::ReportProgress(IDownloadCallback& callback) const
{
    const auto& hawk = ServerBlock().Hawk;
    const CComBSTR text(hawk.MeterText1);
    callback.ReportProgress(hawk.wMeterPosition, 100, 1, hawk.MeterText1.empty() ? nullptr : text.Get());
}

void TtavoHawkImpl::Answer(tagImage& imageIn, TSite site)
{
    (this->*ServiceFor(m_Request).answer)(imageIn);
    m_ThreadCdiDoDownload2->SetHawkPhase(ehpWmCopyData);
    TRACE_TAIL_AT(site, " - 'ehpWmCopyData' --> Hawk.ePhase: [%s beantworten]",
                  TextCdiFunktion(m_Request.dwData).c_str());
}

/// A write of user memory takes two calls of the host: its range is read first, and nothing is made of that.
HRESULT TtavoHawkImpl::BuildUserMemWrite(const tagHostCall& call)
{
    const TSite site("TtavoHawkImpl::Auftrag");
    fWriteUserMemPending = !fWriteUserMemPending;
    if (fWriteUserMemPending) {
        Tracer().Trace(" - Aufruf DoEibReadUserMemBlock1 bei FKT_EibWriteUserMemBlock", site);
        return DoEibReadUserMemBlock1(call);
    }
    Tracer().Trace(" - Aufruf DoEibWriteUserMemBlock1 bei FKT_EibWriteUserMemBlock", site);
    return DoEibWriteUserMemBlock1(call);
}

HRESULT TtavoHawkImpl::DoEibDbDoDownload2(const tagHostCall&)
{
    ShowMessage("FKT_EibDbDoDownload2 " + LanguageText(ltNotImplemented));
    throw HRESULT{E_NOTIMPL};
}

HRESULT TtavoHawkImpl::DoEibWriteMem1(const tagHostCall&)
{
    return NotImplemented();
}

HRESULT TtavoHawkImpl::DoEibReadMem1(const tagHostCall&)
{
    return NotImplemented();
}

HRESULT TtavoHawkImpl::DoSetProgressBar(const tagHostCall&)
{
    return NotImplemented();
}

HRESULT TtavoHawkImpl::DoShowError(const tagHostCall&)
{
    return NotImplemented();
}

HRESULT TtavoHawkImpl::NotImplemented(TSite site) const
{
    Tracer().Trace(" - Entry", site);
    ShowMessage(site.Method() + " nicht implementiert");
    return TraceExit(E_NOTIMPL, site);
}
