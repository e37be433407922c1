#pragma once

// The client's bus requests and their replies. Every address range includes its last address.

#include <cstddef>
#include <cstdint>

/// The only bus mode that a download accepts.
inline constexpr std::uint16_t EIB_REMOTE = 1;

/// The reply word, and the result field of a memory reply.
enum TEibLibReturn : std::uint16_t {
    EIBLIB_OK = 0,
    EIBLIB_ERR_BUSMODE = 0xFE01,
    EIBLIB_ERR_PHYSADDR = 0xFE02,
    EIBLIB_ERR_NO_DATA = 0xFE03,
    EIBLIB_ERR_EXECUTION = 0xFE04,
};

#pragma pack(push, 1)

/// FKT_EibSetAddress.
struct BLOCK_EIB_SETADDRESS {
    std::uint16_t wBusMode = 0;
    std::uint16_t wIgnored = 0;
    std::uint16_t NewPhysAddr = 0;
};

/// The reply of FKT_EibGetRomMask.
struct BLOCK_EIB_ROMMASK {
    std::uint16_t wMaskVersion = 0;
    std::uint16_t wReserved = 0;
};

/// FKT_EibWriteMemBlock. The data of the range follow, then one flag for each data byte.
struct BLOCK_EIB_MEMBLOCK_WRITE {
    std::uint16_t wBufAddr = 0;
    std::uint16_t wMemStart = 0;
    std::uint16_t wMemEnd = 0;
};

/// FKT_EibReadMemBlock. Clients pad the last field like the others, but need not.
struct BLOCK_EIB_MEMBLOCK_READ {
    std::uint16_t wBufAddr = 0;
    std::uint16_t wIgnored1 = 0;
    std::uint16_t wMemStart = 0;
    std::uint16_t wIgnored2 = 0;
    std::uint16_t wMemEnd = 0;
};

/// The reply of FKT_EibReadMemBlock. The data of the range follow.
struct BLOCK_EIB_MEMBLOCK_REPLY {
    std::uint16_t wBufAddr = 0;
    std::uint16_t wMemStart = 0;
    std::uint16_t wMemEnd = 0;
    std::uint16_t wResult = EIBLIB_OK;
};

/// FKT_EibReadUserMemBlock, and FKT_EibWriteUserMemBlock with the data and then the flags behind it.
struct BLOCK_EIB_USERMEMBLOCK {
    std::uint32_t dwBufAddr = 0;
    std::uint32_t dwMemStart = 0;
    std::uint32_t dwMemEnd = 0;
};

/// The reply of FKT_EibReadUserMemBlock. The data of the range follow.
struct BLOCK_EIB_USERMEMBLOCK_REPLY {
    std::uint32_t dwBufAddr = 0;
    std::uint32_t dwMemStart = 0;
    std::uint32_t dwMemEnd = 0;
    std::uint16_t wResult = EIBLIB_OK;
};

/// FKT_EibExecuteProcedure. The procedure follows, then the segment records, one behind the other.
struct BLOCK_EIB_EXECUTEPROCEDURE {
    std::uint8_t Ignored[6] = {};
    std::uint32_t dwProcedureSize = 0;
};

/// A segment record of FKT_EibExecuteProcedure. The data of the range follow, then one flag for each data byte.
struct BLOCK_EIB_SEGMENT {
    std::uint32_t dwLink = 0; ///< 0 on the last record; otherwise an address in the client, of no use to us
    std::int16_t addrSpace = 0;
    std::uint16_t wObjectIdx = 0;
    std::uint16_t wPropertyId = 0;
    std::uint32_t dwStartAddr = 0;
    std::uint32_t dwEndAddr = 0;
    std::uint8_t Ignored[8] = {};
};

#pragma pack(pop)

static_assert(sizeof(BLOCK_EIB_SETADDRESS) == 6 && offsetof(BLOCK_EIB_SETADDRESS, NewPhysAddr) == 4);
static_assert(sizeof(BLOCK_EIB_ROMMASK) == 4);
static_assert(sizeof(BLOCK_EIB_MEMBLOCK_WRITE) == 6 && offsetof(BLOCK_EIB_MEMBLOCK_WRITE, wMemEnd) == 4);
static_assert(sizeof(BLOCK_EIB_MEMBLOCK_READ) == 10 && offsetof(BLOCK_EIB_MEMBLOCK_READ, wMemStart) == 4 &&
              offsetof(BLOCK_EIB_MEMBLOCK_READ, wMemEnd) == 8);
static_assert(sizeof(BLOCK_EIB_MEMBLOCK_REPLY) == 8 && offsetof(BLOCK_EIB_MEMBLOCK_REPLY, wResult) == 6);
static_assert(sizeof(BLOCK_EIB_USERMEMBLOCK) == 12 && offsetof(BLOCK_EIB_USERMEMBLOCK, dwMemEnd) == 8);
static_assert(sizeof(BLOCK_EIB_USERMEMBLOCK_REPLY) == 14 && offsetof(BLOCK_EIB_USERMEMBLOCK_REPLY, wResult) == 12);
static_assert(sizeof(BLOCK_EIB_EXECUTEPROCEDURE) == 10 && offsetof(BLOCK_EIB_EXECUTEPROCEDURE, dwProcedureSize) == 6);
static_assert(sizeof(BLOCK_EIB_SEGMENT) == 26 && offsetof(BLOCK_EIB_SEGMENT, addrSpace) == 4 &&
              offsetof(BLOCK_EIB_SEGMENT, dwStartAddr) == 10 && offsetof(BLOCK_EIB_SEGMENT, dwEndAddr) == 14);
