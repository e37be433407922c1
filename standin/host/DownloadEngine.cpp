#include "standin/host/DownloadEngine.h"

#include "platform/com/Throwing.h"
#include "standin/host/HostAtWork.h"

#include <algorithm>

namespace standin {
namespace {

template <class TItem>
TItem* TaskCopyOf(const std::vector<TItem>& items)
{
    auto* pCopy = static_cast<TItem*>(items.empty() ? nullptr : CoTaskMemAlloc(items.size() * sizeof(TItem)));
    std::ranges::copy(items, pCopy);
    return pCopy;
}

/// An image in the form in which it goes to and from the driver. Frees what it holds in the end.
class TExchangedImage : public tagImage {
public:
    explicit TExchangedImage(const TImage& image = {})
    {
        std::vector<tagImageSegment> segments;
        for (const auto& [eSpace, wObjectIdx, wPropertyId, dwStart, data, flags] : image)
            segments.push_back(
                {{eSpace, wObjectIdx, wPropertyId, dwStart}, data.size(), TaskCopyOf(data), TaskCopyOf(flags)});
        cSegments = segments.size();
        pSegments = TaskCopyOf(segments);
    }

    TExchangedImage(const TExchangedImage&) = delete;
    TExchangedImage& operator=(const TExchangedImage&) = delete;

    ~TExchangedImage()
    {
        for (const tagImageSegment& segment : SegmentsOf(*this)) {
            CoTaskMemFree(segment.pData);
            CoTaskMemFree(segment.pFlags);
        }
        CoTaskMemFree(pSegments);
    }

    TImage Content() const
    {
        const auto copy = [](std::span<BYTE> bytes) { return std::vector<BYTE>(bytes.begin(), bytes.end()); };
        TImage image;
        for (const tagImageSegment& segment : SegmentsOf(*this)) {
            const auto& [eSpace, wObjectIdx, wPropertyId, dwStart] = segment.loc;
            image.push_back({eSpace, wObjectIdx, wPropertyId, dwStart, copy(DataOf(segment)), copy(FlagsOf(segment))});
        }
        return image;
    }
};

/// What the driver's outputs hold before each call, so that one it leaves unwritten shows.
IStream* JunkStream()
{
    return reinterpret_cast<IStream*>(0xBAADF00D);
}
constexpr SHORT JUNK_PERCENT = 0x5A5A;

/// From where the stream stands, as a host reads it.
std::vector<BYTE> RestOf(IStream* pStream)
{
    std::vector<BYTE> bytes;
    BYTE piece[256];
    for (ULONG cbRead = 0; pStream && SUCCEEDED(pStream->Read(piece, sizeof piece, &cbRead)) && cbRead > 0;)
        bytes.insert(bytes.end(), piece, piece + cbRead);
    return bytes;
}

} // namespace

STDMETHODIMP TDeviceData::get_Device(VARIANT* pDevice)
{
    return ServeInto(pDevice, [&] {
        device.AddRef();
        pDevice->vt = VT_DISPATCH;
        pDevice->pdispVal = &device;
        return S_OK;
    });
}

STDMETHODIMP TDownloadCallback::ReportProgress(LONG lPosition, LONG lMaximum, LONG lStep, BSTR bstrText)
{
    const THostAtWork atWork;
    const AnsiString text = bstrText ? ToAnsi(bstrText) : "(null)";
    reports.push_back(Format("progress %ld/%ld %ld %s", lPosition, lMaximum, lStep, text.c_str()));
    return S_OK;
}

STDMETHODIMP TDownloadCallback::ReportError(HRESULT hrError, IErrorInfo* pErrorInfo)
{
    const THostAtWork atWork;
    CComBSTR description;
    if (pErrorInfo)
        pErrorInfo->GetDescription(&description);
    reports.push_back(Format("error 0x%08lX %s", hrError, description.Ansi().c_str()));
    return S_OK;
}

TDownloadEngine::TDownloadEngine(TModel& model, TDevice& device)
    : deviceData(model, device), callback(model), m_Memory(device.memory)
{
}

HRESULT TDownloadEngine::Download(IUnknown* pDriver)
{
    HRESULT hr = S_OK;
    while (hr == S_OK)
        hr = RunPass(pDriver);
    return hr;
}

HRESULT TDownloadEngine::RunPass(IUnknown* pDriver)
{
    TExchangedImage imageIn(std::exchange(m_Outcome, {}));
    TExchangedImage imageOut;
    CComPtr<IStream> spProcedure;
    IStream** const ppProcedure = spProcedure.GetAddressOf();
    *ppProcedure = JunkStream();
    SHORT nPercent = JUNK_PERCENT;
    const HRESULT hr = QueryOrThrow<IDeviceMultiPassCreateImage>(pDriver)->MultiPassCreateImage(
        &deviceData, &deviceData, nullptr, &callback, dwOption, &imageIn, &imageOut, ppProcedure, &nPercent);
    const bool fStreamWritten = *ppProcedure != JunkStream();
    if (!fStreamWritten)
        *ppProcedure = nullptr; // the junk is no stream to release
    if (!fStreamWritten || (hr != S_OK && spProcedure) || nPercent != 0) {
        const char* szStream = !fStreamWritten ? "unwritten" : spProcedure ? "set" : "null";
        wrongOutputs.push_back(Format("0x%08lX with %u passes done: the stream %s, the percentage %d", hr,
                                      static_cast<unsigned>(passes.size()), szStream, nPercent));
    }
    if (hr == S_OK) {
        passes.push_back({RestOf(spProcedure.Get()), imageOut.Content()});
        Execute(pDriver);
    }
    return hr;
}

void TDownloadEngine::Execute(IUnknown* pDriver)
{
    const std::size_t nPass = passes.size() - 1;
    m_Outcome = passes[nPass].image;
    if (failingPasses.contains(nPass) || !ExecuteProcedure(passes[nPass].procedure, m_Outcome, m_Memory))
        ReportFailure(pDriver);
    if (AfterPass)
        AfterPass(nPass, m_Outcome);
}

void TDownloadEngine::ReportFailure(IUnknown* pDriver)
{
    TExchangedImage image(m_Outcome);
    QueryOrThrow<IDeviceMultiPassErrorHandler>(pDriver)->OnExecutionFailed(&deviceData, &deviceData, nullptr, &callback,
                                                                           dwOption, E_FAIL, &image);
}

} // namespace standin
