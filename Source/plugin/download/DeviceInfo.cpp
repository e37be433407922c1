// What the host asks the driver outside a download.

#include "platform/com/Automation.h"
#include "platform/com/Boundary.h"
#include "platform/host/ObjectModel.h"
#include "plugin/download/HostArguments.h"
#include "plugin/download/tavoHawkImpl.h"

namespace {

constexpr DWORD IMAGE_READ_PAUSE = 2500;

HRESULT ThrowNotImplemented()
{
    throw HRESULT{E_NOTIMPL};
}

/// Null when the system cannot make one.
CComPtr<IErrorInfo> MakeErrorInfo(std::wstring_view description)
{
    CComPtr<ICreateErrorInfo> spCreator;
    CComPtr<IErrorInfo> spErrorInfo;
    if (SUCCEEDED(CreateErrorInfo(&spCreator))) {
        spCreator->SetDescription(CComBSTR(description).Get());
        spCreator->QueryInterface(IID_IErrorInfo, &spErrorInfo);
    }
    return spErrorInfo;
}

} // namespace

STDMETHODIMP TtavoHawkImpl::SpecifyNextDeviceInfoRead(IDeviceData* pTarget, IUnknown*, IDownloadCallback* pCallback,
                                                      tagImage* pImageIn, tagImage* pImageOut,
                                                      IStream** ppProcedureStream, SHORT* pnPercent)
{
    return AtBoundary([&] {
        TRACE_ENTRY();
        PASS_UNLESS_OK(
            RequirePointers({NAMED_POINTER(pTarget), NAMED_POINTER(pCallback), NAMED_POINTER(pImageIn),
                             NAMED_POINTER(pImageOut), NAMED_POINTER(ppProcedureStream), NAMED_POINTER(pnPercent)},
                            E_POINTER));
        return TraceExit(Guarded(ThrowNotImplemented));
    });
}

STDMETHODIMP TtavoHawkImpl::FormatDeviceInfo(IDeviceData* pTarget, IUnknown*, IDownloadCallback* pCallback,
                                             tagImage* pImage, ULONG* pcItems, BSTR** ppItems, BSTR** ppValues)
{
    return AtBoundary([&] {
        TRACE_ENTRY();
        PASS_UNLESS_OK(RequirePointers({NAMED_POINTER(pTarget), NAMED_POINTER(pCallback), NAMED_POINTER(pImage),
                                        NAMED_POINTER(pcItems), NAMED_POINTER(ppItems), NAMED_POINTER(ppValues)},
                                       E_UNEXPECTED));
        return TraceExit(Guarded(ThrowNotImplemented));
    });
}

STDMETHODIMP TtavoHawkImpl::SpecifyNextImageRead(IDeviceData*, IUnknown*, IUnknown*, IDownloadCallback* pCallback,
                                                 DWORD, tagImage*, tagImage*, IStream**, SHORT*)
{
    return AtBoundary([&] {
        TRACE("Entry");
        if (pCallback)
            pCallback->ReportError(E_FAIL, MakeErrorInfo(L"Dies ist die erste Fehlermeldung").Get());
        Sleep(IMAGE_READ_PAUSE);
        return TraceResult(S_FALSE);
    });
}

STDMETHODIMP TtavoHawkImpl::AnalyzeImage(IDeviceData* pTarget, IUnknown*, IUnknown*, IDownloadCallback*, tagImage*,
                                         DWORD dwOptions)
{
    const auto reconstruct = [&] {
        std::optional<TCdiEmulator> cdi;
        MakeEmulator(cdi, nullptr, DeviceOf(pTarget));
        const TCdiReturn eResult = cdi->DoReconstruct();
        return eResult == CDI_OK ? S_FALSE : CdiResultToHResult(eResult);
    };
    return AtBoundary([&] {
        TRACE("Entry");
        return TraceExit(dwOptions & ANALYZE_RECONSTRUCT ? GuardedForUser(reconstruct) : S_OK);
    });
}
