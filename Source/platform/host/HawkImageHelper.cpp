#include "platform/host/HawkImageHelper.h"

#include "platform/com/Automation.h"
#include "platform/com/ComPtr.h"

#include <algorithm>
#include <utility>

namespace {

constexpr SIZE_T PROCEDURE_GRANULE = 4096;

struct TTaskFree {
    void operator()(BYTE* pBytes) const { CoTaskMemFree(pBytes); }
};
using TTaskBytes = std::unique_ptr<BYTE, TTaskFree>;

TTaskBytes AllocateZeros(DWORD cbSize)
{
    TTaskBytes bytes(static_cast<BYTE*>(CoTaskMemAlloc(cbSize)));
    if (bytes)
        std::fill_n(bytes.get(), cbSize, 0);
    return bytes;
}

bool Holds(const tagImageSegment& segment, const tagImageLocation& loc)
{
    const bool fProperty = loc.addrSpace == AS_SYSTEM_PROPERTY || loc.addrSpace == AS_APP_PROPERTY;
    if (fProperty && (segment.loc.wObjectIdx != loc.wObjectIdx || segment.loc.wPropertyId != loc.wPropertyId))
        return false;
    return segment.loc.addrSpace == loc.addrSpace && loc.dwStartAddr - segment.loc.dwStartAddr < segment.cbData;
}

} // namespace

HRESULT CHawkImageHelper::AddImageSegment(const tagImageLocation& loc, DWORD cbData, bool fWithFlags)
{
    if (FindSegment(loc))
        return E_UNEXPECTED;

    TTaskBytes data = AllocateZeros(cbData);
    TTaskBytes flags = fWithFlags ? AllocateZeros(cbData) : nullptr;
    if (!data || (fWithFlags && !flags))
        return E_OUTOFMEMORY;

    void* pGrown = CoTaskMemRealloc(m_Image.pSegments, (m_Image.cSegments + 1) * sizeof(tagImageSegment));
    if (!pGrown)
        return E_OUTOFMEMORY;
    m_Image.pSegments = static_cast<tagImageSegment*>(pGrown);
    m_Image.pSegments[m_Image.cSegments++] = {loc, cbData, data.release(), flags.release()};
    return S_OK;
}

tagImageSegment* CHawkImageHelper::FindSegment(const tagImageLocation& loc) const
{
    for (tagImageSegment& segment : SegmentsOf(m_Image)) {
        if (Holds(segment, loc))
            return &segment;
    }
    return nullptr;
}

HRESULT CHawkImageHelper::AppendProcedure(const GUID& type, std::span<const std::byte> steps)
{
    if (steps.empty())
        return S_OK;
    if (m_cbProcedure == 0) {
        if (const HRESULT hr = AppendBytes(std::as_bytes(std::span(&type, 1))); hr != S_OK)
            return hr;
        m_ProcedureType = type;
    }
    return type == m_ProcedureType ? AppendBytes(steps) : E_UNEXPECTED;
}

HRESULT CHawkImageHelper::AppendBytes(std::span<const std::byte> bytes)
{
    const SIZE_T cbRoom = (m_cbProcedure + bytes.size() + PROCEDURE_GRANULE - 1) & ~(PROCEDURE_GRANULE - 1);
    if (!m_hProcedure)
        m_hProcedure.reset(GlobalAlloc(GHND, cbRoom));
    // Movable memory keeps its handle when it grows.
    else if (cbRoom > GlobalSize(m_hProcedure.get()) && !GlobalReAlloc(m_hProcedure.get(), cbRoom, GHND))
        return E_OUTOFMEMORY;

    auto* pBuffer = static_cast<std::byte*>(m_hProcedure ? GlobalLock(m_hProcedure.get()) : nullptr);
    if (!pBuffer)
        return E_OUTOFMEMORY;
    std::copy(bytes.begin(), bytes.end(), pBuffer + m_cbProcedure);
    GlobalUnlock(m_hProcedure.get());
    m_cbProcedure += bytes.size();
    return S_OK;
}

HRESULT CHawkImageHelper::DetachTo(tagImage* pImage, IStream** ppProcedureStream)
{
    if (pImage)
        *pImage = {};
    if (ppProcedureStream) {
        *ppProcedureStream = nullptr;
        if (const HRESULT hr = DetachProcedure(ppProcedureStream); FAILED(hr))
            return hr;
    }
    if (pImage)
        *pImage = std::exchange(m_Image, {});
    FreeProcedure();
    FreeImage();
    return S_OK;
}

HRESULT CHawkImageHelper::DetachProcedure(IStream** ppProcedureStream)
{
    if (!m_hProcedure)
        return S_OK;
    CComPtr<IStream> spStream;
    if (const HRESULT hr = CreateStreamOnHGlobal(m_hProcedure.get(), TRUE, &spStream); FAILED(hr))
        return hr;
    std::ignore = m_hProcedure.release();

    ULARGE_INTEGER size{};
    size.QuadPart = std::exchange(m_cbProcedure, 0);
    const HRESULT hr = spStream->SetSize(size);
    if (SUCCEEDED(hr))
        *ppProcedureStream = spStream.Detach();
    return hr;
}

void CHawkImageHelper::TakeImage(tagImage& image)
{
    FreeImage();
    m_Image = std::exchange(image, {});
}

void CHawkImageHelper::FreeImage()
{
    for (const tagImageSegment& segment : SegmentsOf(m_Image)) {
        CoTaskMemFree(segment.pData);
        CoTaskMemFree(segment.pFlags);
    }
    CoTaskMemFree(m_Image.pSegments);
    m_Image = {};
}

void CHawkImageHelper::FreeProcedure()
{
    m_hProcedure.reset();
    m_cbProcedure = 0;
    m_ProcedureType = {};
}

HRESULT CHawkImageHelper::GetDeviceInterface(IDeviceData* pDeviceData, REFIID iid, void** ppObject)
{
    if (!pDeviceData)
        return E_POINTER;
    CComVariant device;
    if (const HRESULT hr = pDeviceData->get_Device(&device); FAILED(hr))
        return hr;
    if (device.vt != VT_DISPATCH || !device.pdispVal)
        return E_FAIL;
    return device.pdispVal->QueryInterface(iid, ppObject);
}
