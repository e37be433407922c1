// The seven bus operations of the live device connection. One whose host call fails sends no reply.

#include "foundation/DetailBox.h"
#include "foundation/FailedCall.h"
#include "handlers/AddressRange.h"
#include "handlers/CdiLifeDeviceConnection.h"

#include <utility>

// Building a range also checks it: the initializer of dwSegSize throws EBadRequest for a bad one,
// which Serve answers by stopping the client. So code that holds a range can rely on a length of
// at least 1.
struct TLifeDeviceConnection::tagRange {
    TAddressSpace eSpace;
    DWORD dwBufAddr;
    DWORD dwMemStart;
    DWORD dwMemEnd;
    // Must stay behind the members it is computed from, because they are initialized in the order
    // of declaration. 0x0100..0x010F gives 0x10.
    DWORD dwSegSize = CheckedLength(eSpace, dwMemStart, dwMemEnd);

    template <class TFields>
    static tagRange OfStandardMemory(const TFields& fields)
    {
        const tagRange range{AS_STANDARD_MEMORY, fields.wBufAddr, fields.wMemStart, fields.wMemEnd};
        // 0x0000..0xFFFF has 0x10000 bytes, which CheckedLength admits for this space but 16 bits
        // cannot hold. 0x0001..0xFFFF, with 0xFFFF bytes, still passes.
        if (range.dwSegSize > MAXWORD)
            throw EBadRequest("range 0x0000..0xFFFF is too long for a 16-bit size");
        return range;
    }

    const char* SpaceName() const { return eSpace == AS_USER_MEMORY ? "AS_USER_MEMORY" : "AS_STANDARD_MEMORY"; }

    /// With which the names of the fields begin in the trace.
    const char* FieldPrefix() const { return eSpace == AS_USER_MEMORY ? "dw" : "w"; }
};

namespace {

WORD MaskVersionOf(IDevice& device, TSite site = {})
{
    // Each call below works on the object that the one before it delivered, so any result but S_OK
    // has to end the chain, S_FALSE included.
    const auto expect = [&](const char* szCall, HRESULT hr) {
        if (hr != S_OK)
            ThrowFailedCall(szCall, hr, site);
    };
    CComPtr<IApplicationProgram> spProgram;
    CComPtr<IMask> spMask;
    WORD wVersion = 0;
    expect("get_ApplicationProgram", CALL_FOR_OBJECT(device.get_ApplicationProgram, &spProgram));
    expect("get_Mask", CALL_FOR_OBJECT(spProgram->get_Mask, &spMask));
    expect("get_Version", spMask->get_Version(&wVersion));
    return wVersion;
}

const BYTE* AsHostBytes(TBytes bytes)
{
    return reinterpret_cast<const BYTE*>(bytes.data());
}

} // namespace

void TLifeDeviceConnection::DoEibGetRomMask()
{
    TRACE("Entry");
    // The mask version comes from the host's device object, not from this connection, yet without
    // a connection the request gets no reply.
    if (!ggfCreateDeviceManagment())
        return;
    ServerBlock().BLOCK_EIB_ROMMASK = {MaskVersionOf(*ServerBlock().spDevice.Get())};
    // Requests arrive here under the FKT2_ codes, but the replies carry the FKT_ codes.
    Answer(FKT_EibGetRomMask, BytesOf(ServerBlock().BLOCK_EIB_ROMMASK));
}

/// The host knows the device's address, so the one in the request is of no use.
void TLifeDeviceConnection::DoEibSetAddress()
{
    TRACE("Entry");
    if (ggfCreateDeviceManagment())
        AnswerOk(FKT_EibSetAddress);
}

/// Connecting is left to the first request that needs it.
void TLifeDeviceConnection::DoEibStartComm()
{
    TRACE("Entry");
    AnswerOk(FKT_EibStartComm);
}

void TLifeDeviceConnection::DoEibStopComm()
{
    TRACE("Entry");
    if (m_spDeviceManagment) {
        // The member is emptied before the call, so a request that comes in during Disconnect
        // finds no connection and sets up its own. The temporary keeps the object alive until the
        // call returns.
        const HRESULT hr = std::exchange(m_spDeviceManagment, nullptr)->Disconnect();
        TRACE("Disconnect: hr = %s", TextHResult(hr).c_str());
        if (FAILED(hr)) {
            Tracer().Error("m_spDeviceManagment->Disconnect()");
            ShowErrorBox("disconnect device");
        }
    }
    // Reached without a connection and after a failed Disconnect too, so the client gets EIBLIB_OK
    // in these cases as well.
    AnswerOk(FKT_EibStopComm);
}

void TLifeDeviceConnection::DoEibWriteMemBlock(const COPYDATASTRUCT& request)
{
    TRACE("Entry");
    const auto spManagement = ggfCreateDeviceManagment();
    if (!spManagement)
        return;
    // One reader serves all three parts, because it remembers its position: the fields, then the
    // data, then the flags. For 0x0100..0x010F it takes 16 data bytes and 16 flag bytes behind the
    // fields.
    TBlockReader block(request);
    const auto range = tagRange::OfStandardMemory(block.Take<BLOCK_EIB_MEMBLOCK_WRITE>());
    // Both pointers lead into the request's own block, which must stay in place until WriteMem
    // returns.
    const BYTE* pData = AsHostBytes(block.TakeBytes(range.dwSegSize, "data"));
    const BYTE* pFlags = AsHostBytes(block.TakeBytes(range.dwSegSize, "flags"));
    TraceRange(range);
    if (FAILED(spManagement->WriteMem(range.eSpace, range.dwMemStart, range.dwSegSize, pData, pFlags, 0))) {
        constexpr char CALL[] = "m_spDeviceManagment->WriteMem";
        Tracer().Error(CALL);
        ShowErrorBox(CALL);
        return;
    }
    AnswerOk(FKT_EibWriteMemBlock);
}

void TLifeDeviceConnection::DoEibReadMemBlock(const COPYDATASTRUCT& request)
{
    TRACE("Entry");
    const auto spManagement = ggfCreateDeviceManagment();
    if (!spManagement)
        return;
    const auto fields = TBlockReader(request).Take<BLOCK_EIB_MEMBLOCK_READ>();
    // Repeats the addresses of the request, so the reply names the range that its bytes belong to.
    const BLOCK_EIB_MEMBLOCK_REPLY head{fields.wBufAddr, fields.wMemStart, fields.wMemEnd};
    ReadAndAnswer(*spManagement.Get(), tagRange::OfStandardMemory(fields), FKT_EibReadMemBlock, BytesOf(head));
}

void TLifeDeviceConnection::DoEibReadUserMemBlock(const COPYDATASTRUCT& request)
{
    TRACE("Entry");
    const auto spManagement = ggfCreateDeviceManagment();
    if (!spManagement)
        return;
    const auto fields = TBlockReader(request).Take<BLOCK_EIB_USERMEMBLOCK>();
    // Built directly, without the 16-bit limit of OfStandardMemory: up to 0x100000 bytes are
    // admitted here.
    const tagRange range{AS_USER_MEMORY, fields.dwBufAddr, fields.dwMemStart, fields.dwMemEnd};
    const BLOCK_EIB_USERMEMBLOCK_REPLY head{fields.dwBufAddr, fields.dwMemStart, fields.dwMemEnd};
    ReadAndAnswer(*spManagement.Get(), range, FKT_EibReadUserMemBlock, BytesOf(head));
}

void TLifeDeviceConnection::TraceRange(const tagRange& range, TSite site) const
{
    const char* sz = range.FieldPrefix();
    TRACE_TAIL_AT(site, " - %sBufAddr:0x%04lX %sMemStart:0x%04lX %sMemEnd:0x%04lX %sSegSize=0x%04lX", sz,
                  range.dwBufAddr, sz, range.dwMemStart, sz, range.dwMemEnd, sz, range.dwSegSize);
}

void TLifeDeviceConnection::ReadAndAnswer(IDeviceManagement& management, const tagRange& range, TEnumEtsFunktion eCode,
                                          TBytes head, TSite site) const
{
    TraceRange(range, site);
    std::vector<std::byte> reply(head.begin(), head.end());
    // Head and memory share one buffer, so ReadMem writes straight to where the reply needs the
    // bytes. For 0x0100..0x010F the buffer grows by 16 bytes behind the head.
    reply.resize(head.size() + range.dwSegSize);
    // This index exists only because a checked range is never empty.
    auto* pData = reinterpret_cast<BYTE*>(&reply[head.size()]);
    if (FAILED(management.ReadMem(range.eSpace, range.dwMemStart, range.dwSegSize, pData))) {
        Tracer().Error(Format("m_spDeviceManagment->ReadMem(%s)", range.SpaceName()), site);
        // Unlike a failed write, a failed read opens no box; the error line is its only sign.
        return;
    }
    const char* sz = range.FieldPrefix();
    TRACE_TAIL_AT(site, " - Ausgelesene Speicherbereich: %sMemStart = 0x%04lX %sMemEnde = 0x%04lX %sSegSize = 0x%04lX",
                  sz, range.dwMemStart, sz, range.dwMemEnd, sz, range.dwSegSize);
    Answer(eCode, reply, site);
}
