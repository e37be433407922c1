#include "plugin/download/BusRequests.h"

#include "handlers/AddressRange.h"
#include "platform/classlib/Strings.h"
#include "protocol/EtsFunktion.h"

namespace {

tagSegmentContent TakeContent(TBlockReader& block, DWORD cbData)
{
    const TBytes data = block.TakeBytes(cbData, "data");
    const TBytes flags = block.TakeBytes(cbData, "flags");
    return {{data.begin(), data.end()}, {flags.begin(), flags.end()}};
}

TSteps TakeProcedure(TBlockReader& block)
{
    const DWORD cbProcedure = block.Take<BLOCK_EIB_EXECUTEPROCEDURE>().dwProcedureSize;
    if (cbProcedure == 0 || cbProcedure % sizeof(TStep) != 0)
        throw EBadRequest(Format("procedure of %lu bytes is not a header and whole steps", cbProcedure));

    TSteps records;
    while (records.size() < cbProcedure / sizeof(TStep))
        records.push_back(block.Take<TStep>("procedure"));
    return records;
}

tagPassSegment TakeSegment(TBlockReader& block, const BLOCK_EIB_SEGMENT& record)
{
    const auto eSpace = static_cast<TAddressSpace>(record.addrSpace);
    const DWORD cbData = CheckedLength(eSpace, record.dwStartAddr, record.dwEndAddr, true);
    return {{eSpace, record.wObjectIdx, record.wPropertyId, record.dwStartAddr}, cbData, TakeContent(block, cbData)};
}

} // namespace

BLOCK_EIB_SETADDRESS ParseSetAddress(const COPYDATASTRUCT& request)
{
    return TBlockReader(request).Take<BLOCK_EIB_SETADDRESS>();
}

tagMemoryRequest ParseReadMemBlock(const COPYDATASTRUCT& request)
{
    const auto fields = TBlockReader(request).Take<BLOCK_EIB_MEMBLOCK_READ>();
    return {AS_STANDARD_MEMORY, fields.wBufAddr, fields.wMemStart, fields.wMemEnd};
}

tagMemoryRequest ParseWriteMemBlock(const COPYDATASTRUCT& request)
{
    TBlockReader block(request);
    const auto fields = block.Take<BLOCK_EIB_MEMBLOCK_WRITE>();
    tagMemoryRequest write{AS_STANDARD_MEMORY, fields.wBufAddr, fields.wMemStart, fields.wMemEnd};
    write.content = TakeContent(block, fields.wMemEnd < fields.wMemStart ? 0 : write.SegSize());
    return write;
}

tagMemoryRequest ParseUserMemBlock(const COPYDATASTRUCT& request)
{
    const bool fWrite = request.dwData == FKT_EibWriteUserMemBlock;
    TBlockReader block(request);
    const auto fields = block.Take<BLOCK_EIB_USERMEMBLOCK>();
    const DWORD cbData = CheckedLength(AS_USER_MEMORY, fields.dwMemStart, fields.dwMemEnd, fWrite);

    tagMemoryRequest access{AS_USER_MEMORY, fields.dwBufAddr, fields.dwMemStart, fields.dwMemEnd};
    if (fWrite)
        access.content = TakeContent(block, cbData);
    return access;
}

tagClientProcedure ParseExecuteProcedure(const COPYDATASTRUCT& request)
{
    TBlockReader block(request);
    tagClientProcedure procedure{TakeProcedure(block), {}};
    for (bool fMore = true; fMore;) {
        const auto record = block.Take<BLOCK_EIB_SEGMENT>("segment record");
        procedure.segments.push_back(TakeSegment(block, record));
        fMore = record.dwLink != 0;
    }
    return procedure;
}
