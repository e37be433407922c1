#pragma once

#include "platform/com/ComObject.h"
#include "platform/host/Download.h"
#include "plugin/HostObject.h"
#include "plugin/Identifiers.h"
#include "plugin/download/BusRequests.h"
#include "plugin/download/ThreadCdiDoDownload2.h"

class CHawkImageHelper;

/// The download driver. A worker thread runs the client's download call; each call of the host answers the bus
/// request that the previous pass was built for, and turns the next one into a pass.
///
/// Everything here runs on the host's thread, one call at a time. Failures that end the download are thrown as
/// bare HRESULTs; a reply prepared before that still reaches the client.
class TtavoHawkImpl : public TComObject<ItavoHawk, IDeviceMultiPassCreateImage, IAdditionalDeviceInfo,
                                        IDeviceMultiPassErrorHandler, IDeviceSpecifyImageRead, IDeviceAnalyzeImage>,
                      private THostObject {
public:
    HRESULT FinalConstruct();

    STDMETHODIMP MultiPassCreateImage(IDeviceData* pDeviceData, IUnknown* pTarget, IUnknown*,
                                      IDownloadCallback* pCallback, DWORD dwOption, tagImage* pImageIn,
                                      tagImage* pImageOut, IStream** ppProcedureStream, SHORT* pnPercent) override;
    STDMETHODIMP OnExecutionFailed(IDeviceData*, IUnknown*, IUnknown*, IDownloadCallback*, DWORD, HRESULT,
                                   tagImage* pImage) override;

    STDMETHODIMP SpecifyNextDeviceInfoRead(IDeviceData* pTarget, IUnknown*, IDownloadCallback* pCallback,
                                           tagImage* pImageIn, tagImage* pImageOut, IStream** ppProcedureStream,
                                           SHORT* pnPercent) override;
    STDMETHODIMP FormatDeviceInfo(IDeviceData* pTarget, IUnknown*, IDownloadCallback* pCallback, tagImage* pImage,
                                  ULONG* pcItems, BSTR** ppItems, BSTR** ppValues) override;
    STDMETHODIMP SpecifyNextImageRead(IDeviceData*, IUnknown*, IUnknown*, IDownloadCallback* pCallback, DWORD,
                                      tagImage*, tagImage*, IStream**, SHORT*) override;
    STDMETHODIMP AnalyzeImage(IDeviceData* pTarget, IUnknown*, IUnknown*, IDownloadCallback*, tagImage*,
                              DWORD dwOptions) override;

protected:
    ~TtavoHawkImpl() override;

private:
    /// How the previous call of the host ended.
    enum TLastExit { hleNone, hleLoop, hleStop };

    /// The host's side of one call.
    struct tagHostCall {
        IDownloadCallback& callback;
        tagImage& imageIn;
        tagImage& imageOut;
        IStream** ppProcedureStream;
    };

    /// How a bus request is served. Without `build` it is answered at once; without `answer` it is not implemented.
    struct tagService {
        TEnumEtsFunktion eCode;
        HRESULT (TtavoHawkImpl::*build)(const tagHostCall&);
        void (TtavoHawkImpl::*answer)(tagImage& imageIn);
    };

    // tavoHawkImpl.cpp: start and stop of a download.
    HRESULT CreateImage(IDeviceData* pDeviceData, const tagHostCall& call, TSite site = {});
    bool AcceptsOption(DWORD dwOption, TSite site = {}) const;
    void StartCdiDoDownload2(IDeviceData* pDeviceData);
    void StopDownload();
    void PostStopRepeatedly(HWND hWndClient, UINT uMsg, HWND hWndNamed);
    void Wait(DWORD dwMilliseconds) const;
    /// Runs `body`: what it throws is logged in two error lines and becomes the result.
    template <class TBody>
    HRESULT EndingOnThrow(const TBody& body, const char* szCatchAll, TSite site = {}) const
    {
        return Catching(body, [&] { return ReportEnding(szCatchAll, site); });
    }
    /// Called from a catch block, for the exception being handled.
    HRESULT ReportEnding(const char* szCatchAll, TSite site) const;
    AnsiString DeviceModel() const;

    // HandOver.cpp: the phase word and the reply.
    tagServerBlock& ServerBlock() const { return m_ThreadCdiDoDownload2->GetServerBlock(); }
    void OpenHandOver(TSite site);
    HRESULT WaitForPhase(TEnumHawkPhase eAwaited, IDownloadCallback& callback);
    std::optional<HRESULT> LookForEnd(IDownloadCallback& callback, TSite site = {});
    void CloseHandOver(TEnumHawkPhase ePhase, TSite site);
    HRESULT DownloadResult(TSite site) const;
    void RepaintWindows() const;
    void PrepareReply(TBytes reply);
    void DoSendEibLibReturn(TEibLibReturn wReturn);
    [[noreturn]] void FailRequest(std::string_view reason, TEibLibReturn wReturn, HRESULT hr, TSite site = {});

    // Dispatch.cpp: from the request to its routines.
    static const tagService& ServiceFor(const COPYDATASTRUCT& request);
    HRESULT Auftrag(const tagHostCall& call);
    HRESULT ServeUntilPass(const tagHostCall& call, TSite site);
    void ReportProgress(IDownloadCallback& callback) const;
    void Answer(tagImage& imageIn, TSite site);
    HRESULT BuildUserMemWrite(const tagHostCall& call);
    HRESULT DoEibDbDoDownload2(const tagHostCall&);
    HRESULT DoEibWriteMem1(const tagHostCall&);
    HRESULT DoEibReadMem1(const tagHostCall&);
    HRESULT DoSetProgressBar(const tagHostCall&);
    HRESULT DoShowError(const tagHostCall&);
    HRESULT NotImplemented(TSite site = {}) const;

    // Pass.cpp: what all passes share.
    /// When the error line of a failed image call is written: the reset and the client's own procedures write it
    /// whatever the log switch, the other passes only while it is on.
    enum THelperFailures { hfWhileLogOn, hfAlways };
    HRESULT BuildPass(const tagPass& pass, const tagHostCall& call, THelperFailures eFailures = hfWhileLogOn,
                      TSite site = {});
    const tagImageSegment& ExpectSegment(const CHawkImageHelper& image, const tagImageLocation& loc, TSite site = {});
    TEibLibReturn PassResult(TSite site) const;
    void AnswerWithWord(TSite site = {});

    // ConnectionPasses.cpp
    void DoEibSetAddress(tagImage&);
    void DoEibStopComm(tagImage&);
    void DoEibGetRomMask(tagImage&);
    HRESULT DoEibStartComm1(const tagHostCall& call);
    void DoEibStartComm2(tagImage& imageIn);
    HRESULT DoEibResetEibBcu1(const tagHostCall& call);
    void DoEibResetEibBcu2(tagImage&);

    // MemoryPasses.cpp
    HRESULT DoEibWriteMemBlock1(const tagHostCall& call);
    void DoEibWriteMemBlock2(tagImage&);
    HRESULT DoEibReadMemBlock1(const tagHostCall& call);
    void DoEibReadMemBlock2(tagImage& imageIn);
    HRESULT DoEibWriteUserMemBlock1(const tagHostCall& call);
    void DoEibWriteUserMemBlock2(tagImage&);
    HRESULT DoEibReadUserMemBlock1(const tagHostCall& call);
    void DoEibReadUserMemBlock2(tagImage& imageIn);
    HRESULT DoEibExecuteProcedure1(const tagHostCall& call);
    void DoEibExecuteProcedure2(tagImage&);

    // ReadAnswer.cpp
    void TraceRange(const tagMemoryRequest& request, TSite site = {}) const;
    void AnswerRead(const tagMemoryRequest& read, tagImage& imageIn, TSite site = {});
    const tagImageSegment& ExpectSegmentOf(const tagMemoryRequest& read, const CHawkImageHelper& image, TSite site);
    bool HoldsAnswer(const tagImageSegment& segment, const tagMemoryRequest& read, TSite site) const;

    TLastExit eHawkLastExit = hleNone;
    bool m_fExecutionFailed = false;   ///< of the pass just executed
    bool fWriteUserMemPending = false; ///< between the read pass and the write pass of a user-memory write
    COPYDATASTRUCT m_Request = {};     ///< its block is the client's, and valid until the request is answered
    std::unique_ptr<TThreadCdiDoDownload2> m_ThreadCdiDoDownload2; ///< null while no download runs
};
