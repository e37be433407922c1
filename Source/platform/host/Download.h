#pragma once

// The host's download interfaces.
//
// Assumed: the names and identifiers of `IDeviceData` and `IDownloadCallback` and of their methods, the widths of
// the progress values, and the type of every argument that has no name here, each taken to be 32 bits wide.

#include "platform/host/AssumedId.h"
#include "platform/host/Image.h"

#include <oaidl.h>

// Options of a download that are about the device's place in the network, not about its memory.
inline constexpr DWORD PROC_INDIVADDR = 0x10000;
inline constexpr DWORD PROC_FREQU_CHANNEL = 0x40000;
inline constexpr DWORD PROC_RE_CONFIG = 0x80000;

/// The option of `AnalyzeImage` that asks for a reconstruction. Its name is assumed.
inline constexpr DWORD ANALYZE_RECONSTRUCT = 0x1;

/// Stands for the device that is downloaded or analysed.
struct IDeviceData : IUnknown {
    STDMETHOD(get_Device)(VARIANT* pDevice) = 0;
};
ASSUMED_INTERFACE_ID(IDeviceData, 90)

struct IDownloadCallback : IUnknown {
    STDMETHOD(ReportProgress)(LONG lPosition, LONG lMaximum, LONG lStep, BSTR bstrText) = 0;
    /// S_OK to go on.
    STDMETHOD(QueryAbort)() = 0;
    STDMETHOD(ReportError)(HRESULT hrError, IErrorInfo* pErrorInfo) = 0;
};
ASSUMED_INTERFACE_ID(IDownloadCallback, 91)

struct IDeviceMultiPassCreateImage : IUnknown {
    /// S_OK: the host executes the procedure on `pImageOut` and calls again with the outcome as `pImageIn`.
    /// S_FALSE: the download is complete.
    virtual HRESULT STDMETHODCALLTYPE MultiPassCreateImage(IDeviceData* pDeviceData, IUnknown* pTarget, IUnknown*,
                                                           IDownloadCallback* pCallback, DWORD dwOption,
                                                           tagImage* pImageIn, tagImage* pImageOut,
                                                           IStream** ppProcedureStream, SHORT* pnPercent) = 0;
};
__CRT_UUID_DECL(IDeviceMultiPassCreateImage, 0xFE7A6D92, 0xE1DD, 0x4521, 0xBA, 0xDA, 0x8E, 0x34, 0x24, 0x19, 0x38, 0xF3)

struct IDeviceMultiPassErrorHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE OnExecutionFailed(IDeviceData*, IUnknown*, IUnknown*, IDownloadCallback*, DWORD,
                                                        HRESULT, tagImage* pImage) = 0;
};
__CRT_UUID_DECL(IDeviceMultiPassErrorHandler, 0x52EFD5B7, 0x0511, 0x45EF, 0x93, 0xED, 0x72, 0x05, 0x37, 0xCE, 0x4F,
                0x70)

struct IAdditionalDeviceInfo : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SpecifyNextDeviceInfoRead(IDeviceData* pTarget, IUnknown*,
                                                                IDownloadCallback* pCallback, tagImage* pImageIn,
                                                                tagImage* pImageOut, IStream** ppProcedureStream,
                                                                SHORT* pnPercent) = 0;
    virtual HRESULT STDMETHODCALLTYPE FormatDeviceInfo(IDeviceData* pTarget, IUnknown*, IDownloadCallback* pCallback,
                                                       tagImage* pImage, ULONG* pcItems, BSTR** ppItems,
                                                       BSTR** ppValues) = 0;
};
__CRT_UUID_DECL(IAdditionalDeviceInfo, 0xEE5867C6, 0x28E9, 0x4ED7, 0xB8, 0xCE, 0x1C, 0xD6, 0x02, 0x72, 0xA0, 0x96)

struct IDeviceSpecifyImageRead : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SpecifyNextImageRead(IDeviceData*, IUnknown*, IUnknown*,
                                                           IDownloadCallback* pCallback, DWORD, tagImage*, tagImage*,
                                                           IStream**, SHORT*) = 0;
};
__CRT_UUID_DECL(IDeviceSpecifyImageRead, 0xCB49B248, 0xCA21, 0x4F04, 0x9F, 0xEE, 0x62, 0x04, 0x71, 0x2D, 0x52, 0x82)

struct IDeviceAnalyzeImage : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE AnalyzeImage(IDeviceData* pTarget, IUnknown*, IUnknown*, IDownloadCallback*,
                                                   tagImage*, DWORD dwOptions) = 0;
};
__CRT_UUID_DECL(IDeviceAnalyzeImage, 0xD58DC5AF, 0xBB6E, 0x4CE6, 0xB9, 0xEF, 0x42, 0x48, 0x8D, 0xE6, 0xAE, 0xE3)
