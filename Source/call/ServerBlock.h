#pragma once

#include "call/HandOver.h"
#include "foundation/Dateiname.h"
#include "foundation/ProfileData.h"
#include "foundation/ProfileInfo.h"
#include "foundation/ShowZed3Window.h"
#include "foundation/Tracer.h"
#include "protocol/BusBlocks.h"
#include "protocol/CallBlocks.h"
#include "protocol/EtsFunktion.h"
#include "protocol/EtsInfo.h"

#include <atomic>
#include <memory>
#include <vector>

struct IDevice;
class TCdiFunction;
class TForm;
class TThread;

/// The whole state of one CDI call. The emulator owns it; server window, handlers and download driver work on it.
///
/// Only a download shares it between threads. The atomic members may be used by both at any time; the request and
/// its reply change hands with `Hawk.ePhase`.
struct tagServerBlock {
    tagServerBlock();
    ~tagServerBlock();

    TTracer Tracer() const { return {pLog, fLog}; }

    // What the emulator was made with.
    CComPtr<IDevice> spDevice;
    CDazuLogging* pLog = nullptr;
    TThread* DownloadThread = nullptr;
    bool fDownload = false; ///< bus requests go to the download driver

    // The environment.
    AnsiString WorkDir;
    AnsiString LibraryDir;
    AnsiString Cdi16aDllName; ///< base name of the device's CDI library
    AnsiString Cdi16bDllName; ///< base name of the client library
    std::uint16_t ManufacturerId = 0;
    std::int32_t lDeviceId = 0;
    UINT uFindMessage = 0;
    std::int32_t TimeOutStartClient = 0; ///< ms
    std::int32_t TimeOutSucheClient = 0; ///< ms
    bool fLog = false;
    bool fClientLostMessage = false;
    std::unique_ptr<TDateiName> CdiExeName;
    std::unique_ptr<TShowZed3Window> Zed3Window;
    std::unique_ptr<TProfileInfo> ProfileInfo; ///< the module's ini file
    std::unique_ptr<TProfileInfo> ProfileCdiA;
    std::unique_ptr<TProfileInfo> ProfileCdiB;
    std::unique_ptr<TProfileData> DataInfo;
    std::unique_ptr<TProfileData> DataCdiB;
    std::unique_ptr<TCdiFunction> CdiFunction;

    // The windows.
    HWND hWndParent = nullptr;
    HWND hWndEtsMain = nullptr;
    std::atomic<HWND> hWndClient = nullptr;
    std::atomic<HWND> hWndServer = nullptr;
    std::atomic<HWND> hWndSupport = nullptr; ///< the progress dialog of a download

    // The running call.
    TEnumEtsFunktion eEtsFunktion = {};
    std::atomic<std::int32_t> nModalResult = 0; ///< 0 while it runs and when closed by hand, else CDI_OK or CDI_CANCEL
    bool fClientStarted = false;
    std::int32_t nShellExecuteResult = 0;
    std::uint32_t nLaufzeit = 0; ///< seconds
    std::uint32_t nMessages = 0;

    // The progress dialog, always a `TFormCoMeter`, and what the client last set in it.
    std::unique_ptr<TForm> FormCoMeter;
    std::uint16_t wMeterPosition = 0;
    AnsiString MeterCaption;
    AnsiString MeterText;
    AnsiString MeterText1;
    AnsiString MeterText2;

    // The hand-over of a bus request to the download driver.
    tagHandOver Hawk;
    COPYDATASTRUCT RequestCopyData = {}; ///< points into the client's request

    /// Describes the next block that goes to the client, be it the call or a reply; it owns nothing.
    COPYDATASTRUCT CopyData = {};

    /// A block of variable size: the call of CreateDevice, or the reply to a memory read.
    std::vector<std::byte> pData;

    // The call blocks.
    ::BLOCK_CDI_DEVICEID BLOCK_CDI_DEVICEID;
    ::BLOCK_CDI_EXPORT BLOCK_CDI_EXPORT;
    ::BLOCK_CDI_IMPORT BLOCK_CDI_IMPORT;
    ::BLOCK_CDI_COPY BLOCK_CDI_COPY;
    ::BLOCK_CDI_LINK BLOCK_CDI_LINK;
    ::BLOCK_CDI_DOWNLOAD2 BLOCK_CDI_DOWNLOAD2;
    ::BLOCK_CDI_RECONSTRUCT BLOCK_CDI_RECONSTRUCT;
    ::BLOCK_CDI_PRINT BLOCK_CDI_PRINT;

    // The reply areas.
    std::int32_t lCoResult = 0;
    std::uint16_t wEibLibReturn = 0;
    ::BLOCK_EIB_ROMMASK BLOCK_EIB_ROMMASK;
    ::tagEtsInfo tagEtsInfo = {};
};
