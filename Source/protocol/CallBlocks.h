#pragma once

// The blocks with which the server window hands a CDI call to the client. The window field that most of them
// begin with always carries 0.

#include <array>
#include <cstddef>
#include <cstdint>

/// Twelve bytes of the download call whose meaning only the client knows.
using TDownloadOptions = std::array<std::uint8_t, 12>;

#pragma pack(push, 1)

/// FKT_CdiEditParameters and FKT_CdiDeleteDevice.
struct BLOCK_CDI_DEVICEID {
    std::int32_t lDeviceId = 0;
};

/// FKT_CdiCreateDevice. The device's description follows, with its NUL.
struct BLOCK_CDI_CREATE {
    std::int32_t lDeviceId = 0;
    std::uint32_t dwReserved = 0;
    std::uint32_t dwTextSize = 0;
    std::int32_t lUnused = -1;
};

/// FKT_CdiExportDevice, and the client's answer to an export or import call.
struct BLOCK_CDI_EXPORT {
    std::uint16_t hWnd = 0;
    std::int32_t lDeviceId = 0;
    std::uint32_t dwReserved = 0;
    char szFileName[1024] = {}; ///< empty in the call; an answer may fill it to the last byte, without a NUL
};

/// FKT_CdiImportDevice.
struct BLOCK_CDI_IMPORT {
    std::uint16_t hWnd = 0;
    std::int32_t lDeviceId = 0;
};

/// FKT_CdiDoReconstruct.
using BLOCK_CDI_RECONSTRUCT = BLOCK_CDI_IMPORT;

/// FKT_CdiDoPrint.
using BLOCK_CDI_PRINT = BLOCK_CDI_IMPORT;

/// FKT_CdiCopyDevice.
struct BLOCK_CDI_COPY {
    std::uint16_t hWnd = 0;
    std::int32_t lDeviceId = 0;
    std::int32_t lSourceDeviceId = 0;
    std::uint16_t wReserved = 0;
};

/// FKT_CdiLinkObjToSubGroup and FKT_CdiUnlinkObjFromSubGroup.
struct BLOCK_CDI_LINK {
    std::uint16_t hWnd = 0;
    std::int32_t lDeviceId = 0;
    std::int16_t shObjectNumber = 0;
    std::int32_t lSubGroupId = 0;
};

/// FKT_CdiDoDownload2.
struct BLOCK_CDI_DOWNLOAD2 {
    std::uint16_t hWnd = 0;
    std::int32_t lDeviceId = 0;
    std::uint16_t wPhysAddress = 0;
    std::uint16_t wFlags = 0;
    TDownloadOptions Options = {};
    std::uint16_t wMode = 0;
};

#pragma pack(pop)

static_assert(sizeof(BLOCK_CDI_DEVICEID) == 4);
static_assert(sizeof(BLOCK_CDI_CREATE) == 16 && offsetof(BLOCK_CDI_CREATE, dwTextSize) == 8);
static_assert(sizeof(BLOCK_CDI_EXPORT) == 1034 && offsetof(BLOCK_CDI_EXPORT, szFileName) == 10);
static_assert(sizeof(BLOCK_CDI_IMPORT) == 6 && offsetof(BLOCK_CDI_IMPORT, lDeviceId) == 2);
static_assert(sizeof(BLOCK_CDI_COPY) == 12 && offsetof(BLOCK_CDI_COPY, lSourceDeviceId) == 6);
static_assert(sizeof(BLOCK_CDI_LINK) == 12 && offsetof(BLOCK_CDI_LINK, shObjectNumber) == 6 &&
              offsetof(BLOCK_CDI_LINK, lSubGroupId) == 8);
static_assert(sizeof(BLOCK_CDI_DOWNLOAD2) == 24 && offsetof(BLOCK_CDI_DOWNLOAD2, wPhysAddress) == 6 &&
              offsetof(BLOCK_CDI_DOWNLOAD2, Options) == 10 && offsetof(BLOCK_CDI_DOWNLOAD2, wMode) == 22);
