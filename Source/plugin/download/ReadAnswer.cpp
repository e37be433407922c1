// The answer to a read of standard or user memory, from the image that the host hands back.

#include "platform/host/HawkImageHelper.h"
#include "plugin/download/Dumps.h"
#include "plugin/download/tavoHawkImpl.h"

namespace {

template <class THeader, class TAddress>
std::vector<std::byte> ReplyOf(const tagMemoryRequest& read, TEibLibReturn wResult, TBytes data)
{
    const THeader header{static_cast<TAddress>(read.dwBufAddr), static_cast<TAddress>(read.dwMemStart),
                         static_cast<TAddress>(read.dwMemEnd), wResult};
    std::vector<std::byte> reply(BytesOf(header).begin(), BytesOf(header).end());
    reply.insert(reply.end(), data.begin(), data.end());
    return reply;
}

/// What differs between the two memories.
struct tagMemory {
    const char* szWrongStart;
    const char* szWrongSize;
    std::vector<std::byte> (*makeReply)(const tagMemoryRequest&, TEibLibReturn, TBytes);
};

constexpr tagMemory STANDARD_MEMORY{"pSegment->loc.dwStartAddr != (DWORD)dwBufAddr",
                                    "pSegment->loc.cbData != (DWORD)dwSegSize",
                                    ReplyOf<BLOCK_EIB_MEMBLOCK_REPLY, WORD>};
constexpr tagMemory USER_MEMORY{"pSegment->loc.dwStartAddr != dwBufAddr", "pSegment->loc.cbData != dwSegSize",
                                ReplyOf<BLOCK_EIB_USERMEMBLOCK_REPLY, DWORD>};

const tagMemory& MemoryOf(const tagMemoryRequest& read)
{
    return read.eSpace == AS_STANDARD_MEMORY ? STANDARD_MEMORY : USER_MEMORY;
}

} // namespace

void TtavoHawkImpl::TraceRange(const tagMemoryRequest& request, TSite site) const
{
    TRACE_TAIL_AT(site, " - Bereich: dwMemStart=0x%04lX dwMemEnd=0x%04lX", request.dwMemStart, request.dwMemEnd);
    TRACE_TAIL_AT(site, " - %s wBufAddr=0x%04lX dwSegSize=0x%04lX", TextAddressSpace(request.eSpace).c_str(),
                  request.dwBufAddr, request.SegSize());
}

void TtavoHawkImpl::AnswerRead(const tagMemoryRequest& read, tagImage& imageIn, TSite site)
{
    TraceRange(read, site);
    CHawkImageHelper image;
    image.TakeImage(imageIn);
    const tagImageSegment& segment = ExpectSegmentOf(read, image, site);

    if (HoldsAnswer(segment, read, site)) {
        auto& reply = ServerBlock().pData;
        reply = MemoryOf(read).makeReply(read, PassResult(site), std::as_bytes(DataOf(segment)));
        PrepareReply(reply);
        LogBuffer(Tracer(), read.dwBufAddr, read.dwMemStart, DataOf(segment), read.dwMemEnd);
    } else {
        DoSendEibLibReturn(EIBLIB_ERR_NO_DATA);
    }
    TraceExit(S_OK, site);
}

/// The segment as the pass was built with it; anything else ends the download.
const tagImageSegment& TtavoHawkImpl::ExpectSegmentOf(const tagMemoryRequest& read, const CHawkImageHelper& image,
                                                      TSite site)
{
    const tagImageSegment& segment = ExpectSegment(image, read.Location(), site);
    if (segment.loc.dwStartAddr != read.dwBufAddr)
        FailRequest(MemoryOf(read).szWrongStart, EIBLIB_ERR_NO_DATA, E_UNEXPECTED, site);
    if (segment.cbData != read.SegSize())
        FailRequest(MemoryOf(read).szWrongSize, EIBLIB_ERR_NO_DATA, E_UNEXPECTED, site);
    return segment;
}

/// After a failed pass the segment goes to the client as it is, marked as failed.
bool TtavoHawkImpl::HoldsAnswer(const tagImageSegment& segment, const tagMemoryRequest& read, TSite site) const
{
    bool fHolds = true;
    const auto expect = [&](bool fCondition, const char* szReason) {
        if (!fCondition)
            Tracer().Error(szReason, site);
        fHolds = fHolds && fCondition;
    };
    // The segment is as long as the range, so the range lies inside it only if both begin together.
    expect(segment.loc.dwStartAddr == read.dwMemStart, "Requested range lies outside the image segment");
    expect(segment.pData && segment.pFlags, "Image segment lacks its data or its flags");
    if (fHolds && !m_fExecutionFailed) {
        for (const BYTE flag : FlagsOf(segment))
            expect(flag == IMAGE_FLAG_READ, "Expected data not read");
    }
    return fHolds;
}
