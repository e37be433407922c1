// Requests that end a download. Each costs a download of its own, so they are spread over several tests.

#include "tests/system/DownloadRig.h"

#include <gmock/gmock.h>

using namespace standin;

namespace {

struct TRefusal {
    std::uint32_t nCode;
    TWireBytes block;
    HRESULT hr;
    const char* szReply; ///< null for none
    std::size_t nPasses;
    const char* szTold; ///< the first box, or else the first error line
    std::function<void(TImage&)> spoil = [](TImage&) {};
};

/// Each request follows one that has succeeded, whose reply must not be sent again. The client ends its call with
/// success while the request is still open, which must not pass for a complete download.
void ExpectRefusals(TDownloadRig& rig, const std::vector<TRefusal>& refusals)
{
    for (const TRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.szTold);
        rig.engine.AfterPass = [&](std::size_t, TImage& image) { refusal.spoil(image); };
        const auto script = TClientScript().Send(5202).InsideNextAck().Return(1).Send(refusal.nCode, refusal.block);
        EXPECT_EQ(rig.Download(script), refusal.hr);

        TRows replies = {"5202: 00 00"};
        if (refusal.szReply)
            replies.push_back(Format("%u: %s", refusal.nCode, refusal.szReply));
        EXPECT_EQ(rig.Replies(), replies);
        EXPECT_EQ(rig.engine.passes.size(), refusal.nPasses);
        const TRows told = rig.boxes.Messages().empty() ? rig.Errors() : rig.boxes.Messages();
        EXPECT_EQ(told.empty() ? "" : told[0], refusal.szTold);
    }
}

void ExpectRefusals(const std::vector<TRefusal>& refusals)
{
    TDownloadRig rig;
    ExpectRefusals(rig, refusals);
}

} // namespace

TEST(DownloadRefusal, OfAnotherBusModeOrAddressOrAMaskThatTheHostLacks)
{
    TDownloadRig rig;
    rig.host.calls.Fail("IMask::get_Version", E_FAIL);
    ExpectRefusals(
        rig, {
                 {5200, Words({0, 0, 0x1106}), E_INVALIDARG, "01 FE", 0, "DoEibSetAddress# wBusMode != EIB_REMOTE"},
                 {5200, Words({1, 0, 0x1106}), E_INVALIDARG, "02 FE", 0, "DoEibSetAddress# wPhysAddr != NewPhysAddr"},
                 {5102, {}, E_UNEXPECTED, nullptr, 0, "Auftrag# catch(...)"},
             });
}

TEST(DownloadRefusal, OfMalformedWritesBeforeAnyPass)
{
    const TWireBytes record = SegmentRecord(1, 2, 0x100, {1}, {1});
    ExpectRefusals({
        {5304, Join({Longs({0x100, 0x100, 0x101}), {1, 2, 1}}), E_UNEXPECTED, "03 FE", 0,
         "Auftrag# FKT_EibWriteUserMemBlock: block of 15 bytes is too short for its flags"},
        // Of the failed image calls, only those of the reset and of the client's own procedures are written while the
        // log is off.
        {5302, Words({0x100, 0x100, 0x0F0}), E_OUTOFMEMORY, nullptr, 0, ""},
        {5100, ExecuteRequest(Procedure({}), Join({record, SegmentRecord(0, 2, 0x100, {2}, {1})})), E_UNEXPECTED,
         nullptr, 0, "DoEibExecuteProcedure1# imageOut.AddImageSegment"},
    });
}

TEST(DownloadRefusal, OfEmptyWrites)
{
    ExpectRefusals({
        {5302, WriteRequest(0x100, {}), E_UNEXPECTED, "03 FE", 0,
         "DoEibWriteMemBlock1# Expected image segment not found"},
        {5304, UserWriteRequest(0x100, {}), E_UNEXPECTED, "03 FE", 1,
         "DoEibWriteUserMemBlock1# Expected image segment not found"},
        {5100, ExecuteRequest(Procedure({}), SegmentRecord(0, 2, 0x100, {}, {})), E_UNEXPECTED, "03 FE", 0,
         "DoEibExecuteProcedure1# Expected image segment not found"},
    });
}

TEST(DownloadRefusal, OfReadsWhoseLengthDoesNotFitSixteenBits)
{
    ExpectRefusals({
        {5303, ReadRequest(0, 0xFFFF), E_UNEXPECTED, "03 FE", 1,
         "DoEibReadMemBlock2# Expected image segment not found"},
        {5303, ReadRequest(0x100, 0x0F0), E_UNEXPECTED, "03 FE", 1,
         "DoEibReadMemBlock2# pSegment->loc.cbData != (DWORD)dwSegSize"},
    });
}

TEST(DownloadRefusal, OfAnImageThatIsNotThePassesOwn)
{
    ExpectRefusals({
        {5201,
         {},
         E_UNEXPECTED,
         "03 FE",
         1,
         "DoEibStartComm2# Expected image segment not found",
         [](TImage& image) { image.clear(); }},
        {5305, UserReadRequest(0x100, 0x103), E_UNEXPECTED, "03 FE", 1,
         "DoEibReadUserMemBlock2# pSegment->loc.dwStartAddr != dwBufAddr", [](TImage& image) { --image[0].dwStart; }},
    });
}

TEST(DownloadRefusal, OfTheOldMemoryAndDownloadRequests)
{
    ExpectRefusals({
        {5300, {}, E_NOTIMPL, nullptr, 0, "TtavoHawkImpl::DoEibWriteMem1 nicht implementiert"},
        {5301, {}, E_NOTIMPL, nullptr, 0, "TtavoHawkImpl::DoEibReadMem1 nicht implementiert"},
        {5101, {}, E_NOTIMPL, nullptr, 0, "FKT_EibDbDoDownload2 Not implemented"},
    });
}

TEST(DownloadRefusal, OfProgressBarAndErrorDisplay)
{
    ExpectRefusals({
        {15306, {}, E_NOTIMPL, nullptr, 0, "TtavoHawkImpl::DoSetProgressBar nicht implementiert"},
        {15307, {}, E_NOTIMPL, nullptr, 0, "TtavoHawkImpl::DoShowError nicht implementiert"},
    });
}
