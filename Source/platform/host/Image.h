#pragma once

// The memory images that the host's download passes work on. All arrays come from the COM task allocator.
// The layouts and values are the host's; the names of the types and of the fields outside `loc` are assumed.

#include "platform/host/AddressSpace.h"

#include <objbase.h>
#include <span>

/// The flag of a byte that the host has read. In an image for the host, any flag but 0 has the byte written.
inline constexpr BYTE IMAGE_FLAG_READ = 0xFF;

/// What a stream of 16-byte ADM1 steps begins with.
inline constexpr GUID PROCEDURE_TYPE_ADM1{0xA708ADE0, 0xC76F, 0x11D3, {0xB2, 0x61, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B}};

struct tagImageLocation {
    TAddressSpace addrSpace;
    WORD wObjectIdx;
    WORD wPropertyId;
    DWORD dwStartAddr;
};

struct tagImageSegment {
    tagImageLocation loc;
    DWORD cbData;
    BYTE* pData;
    BYTE* pFlags; ///< one for each data byte, or null
};

struct tagImage {
    DWORD cSegments;
    tagImageSegment* pSegments;
};

static_assert(sizeof(tagImageSegment) == 24 && offsetof(tagImageSegment, cbData) == 12 && sizeof(tagImage) == 8);

// The arrays as ranges, empty where an array is missing.

inline std::span<tagImageSegment> SegmentsOf(const tagImage& image)
{
    return {image.pSegments, image.pSegments ? image.cSegments : 0};
}

inline std::span<BYTE> DataOf(const tagImageSegment& segment)
{
    return {segment.pData, segment.pData ? segment.cbData : 0};
}

inline std::span<BYTE> FlagsOf(const tagImageSegment& segment)
{
    return {segment.pFlags, segment.pFlags ? segment.cbData : 0};
}
