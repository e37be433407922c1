#pragma once

// Reads the client's bus requests. Whatever a block claims, nothing outside it is read and no buffer is larger
// than the block or the address space.

#include "handlers/BlockReader.h"
#include "plugin/download/Pass.h"
#include "protocol/BusBlocks.h"

/// A read or a write of standard or user memory.
struct tagMemoryRequest {
    TAddressSpace eSpace;
    DWORD dwBufAddr; ///< where the segment begins
    DWORD dwMemStart;
    DWORD dwMemEnd;
    std::optional<tagSegmentContent> content = {}; ///< of a write

    /// Wraps for a reversed range.
    DWORD SegSize() const { return dwMemEnd - dwMemStart + 1; }
    tagImageLocation Location() const { return {eSpace, 0, 0, dwBufAddr}; }
};

/// The procedure of FKT_EibExecuteProcedure as the client built it.
struct tagClientProcedure {
    TSteps records;                       ///< the header, then the steps
    std::vector<tagPassSegment> segments; ///< at least one, each with its content
};

// Each throws `EBadRequest`. They let two kinds of reversed range through, which fail later with results that
// clients know: any in standard memory, and an empty one with content.
BLOCK_EIB_SETADDRESS ParseSetAddress(const COPYDATASTRUCT& request);
tagMemoryRequest ParseReadMemBlock(const COPYDATASTRUCT& request);
tagMemoryRequest ParseWriteMemBlock(const COPYDATASTRUCT& request);
/// With content when the request's code is FKT_EibWriteUserMemBlock.
tagMemoryRequest ParseUserMemBlock(const COPYDATASTRUCT& request);
tagClientProcedure ParseExecuteProcedure(const COPYDATASTRUCT& request);
