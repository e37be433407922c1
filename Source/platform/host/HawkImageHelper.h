#pragma once

#include "platform/host/Download.h"

#include <cstddef>
#include <memory>

/// Owns one image and one procedure, in memory that the host can take over without a copy.
class CHawkImageHelper {
public:
    CHawkImageHelper() = default;
    CHawkImageHelper(const CHawkImageHelper&) = delete;
    CHawkImageHelper& operator=(const CHawkImageHelper&) = delete;
    ~CHawkImageHelper() { FreeImage(); }

    /// Appends a segment of zeros. E_UNEXPECTED when a segment holds its first address already.
    HRESULT AddImageSegment(const tagImageLocation& loc, DWORD cbData, bool fWithFlags);

    /// The first segment that holds the location's address, or null; valid until the image changes.
    tagImageSegment* FindSegment(const tagImageLocation& loc) const;

    /// The first append puts the type ahead of the steps; later ones must name the same type.
    HRESULT AppendProcedure(const GUID& type, std::span<const std::byte> steps);

    /// Gives both away. What has a null argument is freed.
    HRESULT DetachTo(tagImage* pImage, IStream** ppProcedureStream);

    /// Replaces the image by this one, which is left empty.
    void TakeImage(tagImage& image);

    void FreeImage();
    void FreeProcedure();

    /// E_FAIL when the host has no device there.
    static HRESULT GetDeviceInterface(IDeviceData* pDeviceData, REFIID iid, void** ppObject);

private:
    struct TGlobalFree {
        void operator()(HGLOBAL hMemory) const { GlobalFree(hMemory); }
    };

    HRESULT AppendBytes(std::span<const std::byte> bytes);
    HRESULT DetachProcedure(IStream** ppProcedureStream);

    tagImage m_Image{};
    std::unique_ptr<void, TGlobalFree> m_hProcedure;
    SIZE_T m_cbProcedure = 0; ///< with the type
    GUID m_ProcedureType{};
};
