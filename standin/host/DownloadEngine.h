#pragma once

#include "platform/host/Download.h"
#include "standin/host/Device.h"
#include "standin/host/Procedure.h"

#include <set>

namespace standin {

/// What a download or an analysis knows its device by.
struct TDeviceData : THostObject<IDeviceData> {
    TDeviceData(TModel& model, IDevice& given) : THostObject(model), device(given) {}

    IDevice& device;

    STDMETHODIMP get_Device(VARIANT* pDevice) override;
};

/// The user who watches a download. Its calls come every few milliseconds and are not among the host's recorded ones.
struct TDownloadCallback : THostObject<IDownloadCallback> {
    using THostObject::THostObject;

    /// Asked at each of the driver's queries.
    std::function<bool()> WantsAbort = [] { return false; };

    /// "progress 37/100 1 text", with "(null)" for a null text, and "error 0x80004005 description".
    std::vector<AnsiString> reports;

    STDMETHODIMP ReportProgress(LONG lPosition, LONG lMaximum, LONG lStep, BSTR bstrText) override;
    STDMETHODIMP QueryAbort() override { return WantsAbort() ? S_FALSE : S_OK; }
    STDMETHODIMP ReportError(HRESULT hrError, IErrorInfo* pErrorInfo) override;
};

/// A pass as the driver handed it out.
struct TPass {
    std::vector<BYTE> procedure;
    TImage image;
};

/// The host's side of a download: asks the driver for passes and executes them on the device's memory.
///
///     const HRESULT hr = TDownloadEngine(host, host.device).Download(spDriver.Get()); // S_FALSE when all went well
class TDownloadEngine {
public:
    TDownloadEngine(TModel& model, TDevice& device);

    TDeviceData deviceData;
    TDownloadCallback callback;
    DWORD dwOption = 0;

    /// Every pass so far. A pass's number is its index here.
    std::vector<TPass> passes;

    /// These passes fail before their first step.
    std::set<std::size_t> failingPasses;

    /// Each call that did not write the stream, handed one out with a result other than S_OK, or left a percentage
    /// other than 0: "0x00000001 with 2 passes done: the stream set, the percentage 0".
    std::vector<AnsiString> wrongOutputs;

    /// Runs after each pass, and may spoil the image that goes back to the driver.
    std::function<void(std::size_t nPass, TImage& image)> AfterPass;

    /// Runs passes until the driver has none, and gives its last result.
    HRESULT Download(IUnknown* pDriver);

    /// Calls the driver once, and executes the pass if it answers S_OK.
    HRESULT RunPass(IUnknown* pDriver);

private:
    void Execute(IUnknown* pDriver);
    void ReportFailure(IUnknown* pDriver);

    TSimulatedDevice& m_Memory;
    TImage m_Outcome; ///< of the last pass
};

} // namespace standin
