#include "plugin/download/BusRequests.h"

#include "platform/classlib/Strings.h"
#include "protocol/EtsFunktion.h"

namespace {

/// Takes the parts of a block one after the other.
class TBlockCursor {
public:
    explicit TBlockCursor(const COPYDATASTRUCT& request) : m_Block(request) {}

    TBytes TakeBytes(std::uint64_t nCount, const char* szPart)
    {
        const auto bytes = m_Block.Bytes(m_nOffset, nCount);
        if (!bytes)
            throw EBadRequest(Format("block of %zu bytes is too short for its %s", m_Block.Size(), szPart));
        m_nOffset += bytes->size();
        return *bytes;
    }

    template <class TFields>
    TFields Take(const char* szPart = "fields")
    {
        return *TBlockReader(TakeBytes(sizeof(TFields), szPart)).Read<TFields>();
    }

    tagSegmentContent TakeContent(DWORD cbData)
    {
        const TBytes data = TakeBytes(cbData, "data");
        const TBytes flags = TakeBytes(cbData, "flags");
        return {{data.begin(), data.end()}, {flags.begin(), flags.end()}};
    }

private:
    TBlockReader m_Block;
    std::size_t m_nOffset = 0;
};

std::int64_t SizeOfSpace(TAddressSpace eSpace)
{
    switch (eSpace) {
    case AS_STANDARD_MEMORY: return 0x10000;
    case AS_USER_MEMORY: return 0x100000;
    default: return MAXDWORD;
    }
}

DWORD CheckedLength(TAddressSpace eSpace, DWORD dwFirst, DWORD dwLast, bool fMayBeEmpty)
{
    const std::int64_t nLength = std::int64_t{dwLast} - dwFirst + 1;
    if (nLength < (fMayBeEmpty ? 0 : 1))
        throw EBadRequest(Format("range 0x%04lX..0x%04lX is reversed", dwFirst, dwLast));
    if (nLength > SizeOfSpace(eSpace))
        throw EBadRequest(Format("range 0x%04lX..0x%04lX covers more than its address space", dwFirst, dwLast));
    return static_cast<DWORD>(nLength);
}

TSteps TakeProcedure(TBlockCursor& block)
{
    const DWORD cbProcedure = block.Take<BLOCK_EIB_EXECUTEPROCEDURE>().dwProcedureSize;
    if (cbProcedure == 0 || cbProcedure % sizeof(TStep) != 0)
        throw EBadRequest(Format("procedure of %lu bytes is not a header and whole steps", cbProcedure));

    TSteps records;
    while (records.size() < cbProcedure / sizeof(TStep))
        records.push_back(block.Take<TStep>("procedure"));
    return records;
}

tagPassSegment TakeSegment(TBlockCursor& block, const BLOCK_EIB_SEGMENT& record)
{
    const auto eSpace = static_cast<TAddressSpace>(record.addrSpace);
    const DWORD cbData = CheckedLength(eSpace, record.dwStartAddr, record.dwEndAddr, true);
    return {{eSpace, record.wObjectIdx, record.wPropertyId, record.dwStartAddr}, cbData, block.TakeContent(cbData)};
}

} // namespace

BLOCK_EIB_SETADDRESS ParseSetAddress(const COPYDATASTRUCT& request)
{
    return TBlockCursor(request).Take<BLOCK_EIB_SETADDRESS>();
}

tagMemoryRequest ParseReadMemBlock(const COPYDATASTRUCT& request)
{
    const auto fields = TBlockCursor(request).Take<BLOCK_EIB_MEMBLOCK_READ>();
    return {AS_STANDARD_MEMORY, fields.wBufAddr, fields.wMemStart, fields.wMemEnd};
}

tagMemoryRequest ParseWriteMemBlock(const COPYDATASTRUCT& request)
{
    TBlockCursor block(request);
    const auto fields = block.Take<BLOCK_EIB_MEMBLOCK_WRITE>();
    tagMemoryRequest write{AS_STANDARD_MEMORY, fields.wBufAddr, fields.wMemStart, fields.wMemEnd};
    write.content = block.TakeContent(fields.wMemEnd < fields.wMemStart ? 0 : write.SegSize());
    return write;
}

tagMemoryRequest ParseUserMemBlock(const COPYDATASTRUCT& request)
{
    const bool fWrite = request.dwData == FKT_EibWriteUserMemBlock;
    TBlockCursor block(request);
    const auto fields = block.Take<BLOCK_EIB_USERMEMBLOCK>();
    const DWORD cbData = CheckedLength(AS_USER_MEMORY, fields.dwMemStart, fields.dwMemEnd, fWrite);

    tagMemoryRequest access{AS_USER_MEMORY, fields.dwBufAddr, fields.dwMemStart, fields.dwMemEnd};
    if (fWrite)
        access.content = block.TakeContent(cbData);
    return access;
}

tagClientProcedure ParseExecuteProcedure(const COPYDATASTRUCT& request)
{
    TBlockCursor block(request);
    tagClientProcedure procedure{TakeProcedure(block), {}};
    for (bool fMore = true; fMore;) {
        const auto record = block.Take<BLOCK_EIB_SEGMENT>("segment record");
        procedure.segments.push_back(TakeSegment(block, record));
        fMore = record.dwLink != 0;
    }
    return procedure;
}
