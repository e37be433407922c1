#include "plugin/download/tavoHawkImpl.h"

#include "foundation/CodeTexts.h"
#include "platform/com/Boundary.h"
#include "platform/host/ObjectModel.h"
#include "plugin/download/Dumps.h"
#include "plugin/download/HostArguments.h"
#include "protocol/Wmuser.h"

namespace {

constexpr int STOP_POSTS = 100;

constexpr std::pair<DWORD, const char*> REFUSED_OPTIONS[] = {
    {PROC_RE_CONFIG, "dwOption: PROC_RE_CONFIG"},
    {PROC_FREQU_CHANNEL, "dwOption: PROC_FREQU_CHANNEL"},
    {PROC_INDIVADDR, "dwOption: PROC_INDIVADDR"},
};

/// The device models that get time to recover from a failed pass, with the key that says how much.
constexpr std::pair<const char*, const char*> DELAY_KEYS[] = {
    {"_wemu", "DelayOnFail_Qo"},   {"_vm37", "DelayOnFail_Wex"}, {"_vm38", "DelayOnFail_Wex"},
    {"_vm39", "DelayOnFail_Wex"},  {"_vm40", "DelayOnFail_Wex"}, {"_vm62", "DelayOnFail_Wex"},
    {"_h5k5", "DelayOnFail_Hv5k"}, {"_386C", "DelayOnFail_Bz"},
};

int DelayOnFail(const AnsiString& model, const TProfileInfo& profile)
{
    for (const auto& [szModel, szKey] : DELAY_KEYS) {
        if (model == szModel)
            return profile.ReadInteger("DownloadZed3", szKey, 0);
    }
    return 0;
}

void LogImages(const TTracer& tracer, const AnsiString& moment, const tagImage& imageIn, const tagImage& imageOut)
{
    if (!tracer.IsOn())
        return;
    tracer.Write(llInfo, moment + ": Image-Input");
    LogImage(tracer, &imageIn);
    tracer.Write(llInfo, moment + ": Image-Output");
    LogImage(tracer, &imageOut);
}

} // namespace

HRESULT TtavoHawkImpl::FinalConstruct()
{
    return Construct(GRANT_HAWK);
}

TtavoHawkImpl::~TtavoHawkImpl()
{
    TRACE_ENTRY_QUIETLY();
}

STDMETHODIMP TtavoHawkImpl::MultiPassCreateImage(IDeviceData* pDeviceData, IUnknown* pTarget, IUnknown*,
                                                 IDownloadCallback* pCallback, DWORD dwOption, tagImage* pImageIn,
                                                 tagImage* pImageOut, IStream** ppProcedureStream, SHORT* pnPercent)
{
    return AtBoundary([&] {
        TRACE("Entry");
        PASS_UNLESS_OK(RequirePointers({NAMED_POINTER(pDeviceData), NAMED_POINTER(pTarget), NAMED_POINTER(pCallback),
                                        NAMED_POINTER(pImageIn), NAMED_POINTER(pImageOut),
                                        NAMED_POINTER(ppProcedureStream), NAMED_POINTER(pnPercent)},
                                       E_POINTER));
        *ppProcedureStream = nullptr;
        *pnPercent = 0;
        if (!AcceptsOption(dwOption))
            return E_INVALIDARG;
        return TraceExit(CreateImage(pDeviceData, {*pCallback, *pImageIn, *pImageOut, ppProcedureStream}));
    });
}

bool TtavoHawkImpl::AcceptsOption(DWORD dwOption, TSite site) const
{
    for (const auto& [dwRefused, szReason] : REFUSED_OPTIONS) {
        if (dwOption & dwRefused) {
            Tracer().Error(szReason, site);
            return false;
        }
    }
    return true;
}

HRESULT TtavoHawkImpl::CreateImage(IDeviceData* pDeviceData, const tagHostCall& call, TSite site)
{
    LogImages(Tracer(), "ENTRY", call.imageIn, call.imageOut);
    const auto serve = [&] {
        StartCdiDoDownload2(pDeviceData);
        OpenHandOver(site);
        return Auftrag(call);
    };
    const HRESULT hr = EndingOnThrow(serve, "undefined Error!", site);
    m_fExecutionFailed = false;

    eHawkLastExit = hr == S_OK ? hleLoop : hleStop;
    try {
        if (eHawkLastExit == hleLoop) {
            LogImages(Tracer(), "LOOP", call.imageIn, call.imageOut);
            LogMultiPassProcedure(Tracer(), *call.ppProcedureStream);
        } else {
            Tracer().Trace(" - eHawkLastExit == hleStop!", site);
            StopDownload();
        }
        if (hr == S_FALSE)
            Tracer().Trace(" - HAWK-Ende!", site);
    } catch (...) {
        // Memory ran out for a line: the pass is not handed out, and the download ends as after any failure.
        CComPtr<IStream> spDropped;
        spDropped.Attach(std::exchange(*call.ppProcedureStream, nullptr));
        eHawkLastExit = hleStop;
        StopDownload();
        throw;
    }
    return hr;
}

HRESULT TtavoHawkImpl::ReportEnding(const char* szCatchAll, TSite site) const
{
    try {
        throw;
    } catch (HRESULT hr) {
        Tracer().Error("catch(HRESULT)", site);
        Tracer().Error(TextHResult(hr), site);
        return hr;
    } catch (...) {
        Tracer().Error("catch(...)", site);
        Tracer().Error(szCatchAll, site);
        return E_UNEXPECTED;
    }
}

void TtavoHawkImpl::StartCdiDoDownload2(IDeviceData* pDeviceData)
{
    if (m_ThreadCdiDoDownload2)
        return;
    m_ThreadCdiDoDownload2 =
        std::make_unique<TThreadCdiDoDownload2>(Log(), Tracer().IsOn(), nullptr, DeviceOf(pDeviceData));
    eHawkLastExit = hleNone;
    fWriteUserMemPending = false;
}

void TtavoHawkImpl::StopDownload()
{
    if (!m_ThreadCdiDoDownload2)
        return;
    const HWND hWndClient = ServerBlock().hWndClient;
    PostStopRepeatedly(hWndClient, WM_USER_SV_STOP, ServerBlock().hWndServer);
    PostStopRepeatedly(hWndClient, WM_USER_CL_STOP, hWndClient);
    m_ThreadCdiDoDownload2.reset();
}

void TtavoHawkImpl::PostStopRepeatedly(HWND hWndClient, UINT uMsg, HWND hWndNamed)
{
    for (int nPost = 0; nPost < STOP_POSTS; ++nPost) {
        RepaintWindows();
        if (hWndClient) // a post without a window would go to the host's own thread
            PostMessageA(hWndClient, uMsg, reinterpret_cast<WPARAM>(hWndNamed), 0);
        PauseBetweenLooks();
    }
}

STDMETHODIMP TtavoHawkImpl::OnExecutionFailed(IDeviceData*, IUnknown*, IUnknown*, IDownloadCallback*, DWORD, HRESULT,
                                              tagImage* pImage)
{
    return AtBoundary([&] {
        TRACE("Entry");
        if (m_ThreadCdiDoDownload2) {
            m_fExecutionFailed = true;
            LogImage(Tracer(), pImage);
            if (const int nDelay = DelayOnFail(DeviceModel(), Profile()); nDelay > 0)
                Wait(nDelay);
        }
        return TraceExit(S_OK);
    });
}

void TtavoHawkImpl::Wait(DWORD dwMilliseconds) const
{
    TRACE("Entry");
    TRACE("Wartezeit: %lu ms", dwMilliseconds);
    for (const DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwMilliseconds;)
        Sleep(1);
    TRACE("Exit");
}

/// The name of the device's CDI library behind the three digits of its maker.
AnsiString TtavoHawkImpl::DeviceModel() const
{
    const AnsiString& library = ServerBlock().Cdi16aDllName;
    return library.substr(std::min<std::size_t>(3, library.size()));
}
