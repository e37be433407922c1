#pragma once

#include "call/ServerBlock.h"
#include "foundation/Tracer.h"
#include "platform/host/DeviceModel.h"
#include "protocol/CallBlocks.h"
#include "protocol/Results.h"

#include <functional>

class TFormCoMeter;

/// Plays the old tool for a device's client during one host call: made for the call, asked for one CDI
/// function, and destroyed. Two emulators must not be constructed at the same time.
class TCdiEmulator {
public:
    /// Throws `ECdiEmulator` unless the host has exactly one main window, and `Exception` after telling the user
    /// when the device's client is not installed. Only a download's worker thread passes itself as the last argument.
    TCdiEmulator(CDazuLogging* pLog, HWND hWndParent, const CComPtr<IDevice>& spDevice,
                 TThread* pDownloadThread = nullptr);
    TCdiEmulator(const TCdiEmulator&) = delete;
    TCdiEmulator& operator=(const TCdiEmulator&) = delete;
    ~TCdiEmulator();

    // The CDI functions. Each returns once the call has ended and its server window is destroyed, and throws
    // nothing. One that is switched off answers CDI_OK without the client.
    TCdiReturn OpenDll();
    TCdiReturn CloseDll();
    TCdiReturn EditParameters(HWND hWndParent);
    TCdiReturn CreateDevice();
    TCdiReturn CopyDevice(IUnknown* pSource);
    TCdiReturn DeleteDevice();
    /// When the client's file has arrived in the directory, `*ppFileNames` gets a new array with its name.
    TCdiReturn ExportDevice(SAFEARRAY** ppFileNames, const WideString& directory);
    TCdiReturn ImportDevice(const WideString& directory);
    TCdiReturn LinkObjToSubGroup(std::int16_t shObjectNumber, std::int32_t lSubGroupId);
    TCdiReturn UnlinkObjFromSubGroup(std::int16_t shObjectNumber, std::int32_t lSubGroupId);
    TCdiReturn DoDownload2(std::uint16_t wPhysAddress, std::uint16_t wFlags, const TDownloadOptions& options,
                           std::uint16_t wMode);
    TCdiReturn DoReconstruct();

    /// Finds the device's file below the location and copies it into the client's work directory; S_FALSE when there
    /// is none. A copy that fails is thrown.
    HRESULT CopyImportFiles(const AnsiString& location) const;

    /// 0 when the host does not tell it.
    std::uint16_t GetPhysAddress() const;
    /// Address and the device's two texts in one line.
    AnsiString GetDeviceLine() const;
    /// Address, the device's two texts and its application program, a line each.
    AnsiString GetDeviceInfo() const;

    // The progress dialog of a download. A setter opens it first if there is none.
    HWND DownloadDlgOpen();
    void DownloadDlgSetPosition(int nPosition);
    void DownloadDlgSetCaption(const AnsiString& text);
    void DownloadDlgSetButtonText(const AnsiString& text);
    void DownloadDlgSetText(const AnsiString& text);
    void DownloadDlgSetText1(const AnsiString& text);
    void DownloadDlgSetText2(const AnsiString& text);
    /// The thread that opened the dialog calls this before it ends: no other thread can destroy its window.
    void DownloadDlgDestroy();
    void ResetSupportWindow() { m_ServerBlock.hWndSupport = nullptr; }

    // The download driver's view of the hand-over.
    tagServerBlock* GetServerBlock() { return &m_ServerBlock; }
    TEnumHawkPhase GetHawkPhase() const { return m_ServerBlock.Hawk.ePhase; }
    void SetHawkPhase(TEnumHawkPhase ePhase) { m_ServerBlock.Hawk.ePhase = ePhase; }
    COPYDATASTRUCT GetRequest() const { return m_ServerBlock.RequestCopyData; }

private:
    struct tagCdiFunction;

    TTracer Tracer() const { return m_ServerBlock.Tracer(); }

    void ReadSettings();
    void FindHostWindow();
    void ClearRessourcen();

    void BestimmeUmgebung();
    void IdentifyCdiLibrary(TSite site = {});
    [[noreturn]] void RefuseUnknownDevice(TSite site) const;
    void TellGroupAddressLevels() const;
    void LocateClient();
    void ReadTimeOuts();
    AnsiString GetCdiDllName(const CComPtr<IDevice>& spDevice) const;
    HRESULT GetGroupAddressLevel(int& nLevels) const;
    HRESULT GetLocaliseId(LCID& lcid) const;

    bool IsSwitchedOn(const tagCdiFunction& function, TSite site) const;
    TCdiReturn Record(const tagCdiFunction& function, TSite site = {});
    TCdiReturn Call(const tagCdiFunction& function, const std::function<void()>& prepare,
                    const std::function<void(TCdiReturn)>& finish = {}, TSite site = {});
    TCdiReturn CallForLink(const tagCdiFunction& function, std::int16_t shObjectNumber, std::int32_t lSubGroupId,
                           TSite site = {});
    TCdiReturn RunServerWindow(TEnumEtsFunktion eCode);

    void DeliverExportFile(SAFEARRAY** ppFileNames, const AnsiString& directory) const;
    HRESULT ReadImportId(LONG& lId, TSite site = {}) const;
    static bool FindFileInTree(const AnsiString& folder, const AnsiString& searchName, AnsiString& foundPath);

    AnsiString GetPhysAdresse() const;
    AnsiString GetDeviceText1() const;
    AnsiString GetDeviceText2() const;
    AnsiString GetApplicationName() const;

    TFormCoMeter& DownloadDialog();

    tagServerBlock m_ServerBlock;
};
