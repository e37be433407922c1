// Downloads that the client brings to their end.

#include "tests/system/DownloadRig.h"

#include "standin/host/Controls.h"

#include <gmock/gmock.h>

using namespace standin;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The two zeros fit the passes that serve a single bus request. Segments of a client's own
// procedure have 5 and 7 there and are therefore written out in full.
TSegment Standard(DWORD dwStart, const char* szData, const char* szFlags)
{
    return {AS_STANDARD_MEMORY, 0, 0, dwStart, Hex(szData), Hex(szFlags)};
}

TSegment User(DWORD dwStart, const char* szData, const char* szFlags)
{
    return {AS_USER_MEMORY, 0, 0, dwStart, Hex(szData), Hex(szFlags)};
}

// The count is asserted first because it guards the indexing below. A failed ASSERT leaves only
// this helper, so the caller's later checks still run.
void ExpectPasses(const TDownloadRig& rig, const std::vector<TPass>& expected)
{
    ASSERT_EQ(rig.engine.passes.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(rig.engine.passes[n].procedure, expected[n].procedure) << "pass " << n;
        EXPECT_EQ(rig.engine.passes[n].image, expected[n].image) << "pass " << n;
    }
}

} // namespace

// Ten requests get ten replies, but only seven of them lead to passes, eight in all: 5200, 5102
// and 5202 are answered without one, and the user memory write 5304 takes two, a read and then the
// write.
TEST(Download, LeavesExactlyTheClientsBytesInTheDeviceAndReadsThemBack)
{
    TDownloadRig rig;
    TSimulatedDevice& memory = rig.host.device.memory;
    // The 0x77 bytes lie around and between the targets, so that a stray write shows, as does a
    // byte that should have been skipped.
    memory.Write(AS_STANDARD_MEMORY, 0x0101, TWireBytes(9, 0x77));
    memory.Write(AS_USER_MEMORY, 0x1FFFD, TWireBytes(7, 0x77));

    const TWireBytes procedure = Procedure({"0E", "08 01 07 01 08", "38 00 02 00 02 22", "FF"});
    // The first number of a record does not reach the pass image, where each of these segments has
    // 5 and 7 instead. The second is the address space: 2 and 3 become standard and user memory,
    // and 0xFFFE arrives as -2, sign-extended from 16 bits.
    const TWireBytes records = Join({SegmentRecord(0xDEADBEEF, 2, 0x0107, Hex("C1 C2"), Hex("01 FF")),
                                     SegmentRecord(0x00400000, 0xFFFE, 0, Hex("C3"), Hex("FF")),
                                     SegmentRecord(0, 3, 0x20002, Hex("C4"), Hex("FF"))});
    // Addresses from the client are little-endian and the end is inclusive: 02 01, 02 01, 05 01
    // means 0x0102 to 0x0105, hence four data bytes and then four flags.
    EXPECT_EQ(rig.Download(TClientScript()
                               .Send(5200, Words({1, 0xEEEE, 0x1105}))
                               .Send(5201)
                               .Send(5102)
                               .Send(5302, Hex("02 01  02 01  05 01  A1 A2 A3 A4  FF 00 01 FF"))
                               .Send(5304, Join({Longs({0x1FFFE, 0x1FFFE, 0x20000}), Hex("B1 B2 B3  FF 00 FF")}))
                               .Send(5100, ExecuteRequest(procedure, records))
                               .Send(5203)
                               .Send(5303, ReadRequest(0x0102, 0x0108))
                               .Send(5305, UserReadRequest(0x1FFFE, 0x20002))
                               .Send(5202)
                               .Return(1)),
              S_FALSE);

    // A flag of 01 or FF stores the whole byte and 00 keeps the old one: A1 A2 A3 A4 with FF 00 01
    // FF gives A1 77 A3 A4 from 0x0102 on. Were 01 a bit mask, A3 over 77 would stay 77.
    EXPECT_EQ(memory.Read(AS_STANDARD_MEMORY, 0x0100, 11), Hex("00 77 A1 77 A3 A4 77 C1 C2 77 00"));
    EXPECT_EQ(memory.Read(AS_USER_MEMORY, 0x1FFFC, 9), Hex("00 77 B1 77 B3 77 C4 77 00"));
    // The reply to a read repeats the three addresses, followed by a 16-bit result and the data:
    // seven bytes for 0x0102 to 0x0108, including the 77s that the client has not written.
    EXPECT_THAT(rig.Replies(), ElementsAreArray({
                                   "5200: 00 00",
                                   "5201: 00 00",
                                   "5102: 21 00 00 00",
                                   "5302: 00 00",
                                   "5304: 00 00",
                                   "5100: 00 00",
                                   "5203: 00 00",
                                   "5303: 02 01 02 01 08 01 00 00 A1 77 A3 A4 77 C1 C2",
                                   "5305: FE FF 01 00 FE FF 01 00 02 00 02 00 00 00 B1 77 B3 77 C4",
                                   "5202: 00 00",
                               }));
    // In the user memory steps the last byte carries bits 16 to 19 of start and end: FF FE 00 00
    // 12 is 0x1FFFE to 0x20000. A read pass starts with an image of the wanted length whose data
    // and flags are zero.
    ExpectPasses(
        rig,
        {
            {Procedure({"0E", "FF"}), {Standard(0x01FE, "00", "00")}},
            {Procedure({"0E", "F0 05 00", "08 01 02 01 05", "FF"}), {Standard(0x0102, "A1 A2 A3 A4", "FF 00 01 FF")}},
            {Procedure({"0E", "F0 04 03 FF FE 00 00 12", "FF"}), {User(0x1FFFE, "00 00 00", "00 00 00")}},
            {Procedure({"0E", "F0 05 00", "39 FF FE 00 00 12", "FF"}), {User(0x1FFFE, "B1 B2 B3", "FF 00 FF")}},
            {Procedure({"F0 05 00", "0E", "08 01 07 01 08", "38 00 02 00 02 22", "FF"}),
             {{AS_STANDARD_MEMORY, 5, 7, 0x0107, Hex("C1 C2"), Hex("01 FF")},
              {static_cast<TAddressSpace>(-2), 5, 7, 0, Hex("C3"), Hex("FF")},
              {AS_USER_MEMORY, 5, 7, 0x20002, Hex("C4"), Hex("FF")}}},
            {Procedure({"0E", "0C", "0D 13 88", "FF"}), {}},
            {Procedure({"0E", "F0 04 00 01 02 01 08", "FF"}),
             {Standard(0x0102, "00 00 00 00 00 00 00", "00 00 00 00 00 00 00")}},
            {Procedure({"0E", "F0 04 03 FF FE 00 02 12", "FF"}), {User(0x1FFFE, "00 00 00 00 00", "00 00 00 00 00")}},
        });

    // The call names the device by its id and by 0x1105, the address 1.1.5 that request 5200 has
    // to repeat.
    const TWireBytes call = Join({Words({0}), Longs({static_cast<std::uint32_t>(rig.host.device.Id())}),
                                  Words({0x1105, 0, 0, 0, 0, 0, 0, 0, 2})});
    EXPECT_THAT(rig.client.Blocks(1501), ElementsAre(call));
    EXPECT_THAT(rig.log.Lines(), IsEmpty());
    EXPECT_THAT(rig.boxes.Messages(), IsEmpty());
}

// For this device the first write step of each procedure becomes a read step of the same range,
// and the flags of its two bytes are cleared in the image. The steps after it stay as the client
// sent them.
TEST(Download, RewritesReachTheHostForTheDevicesModel)
{
    TDownloadRig rig("076_wemu");
    const TWireBytes record = SegmentRecord(0, 3, 0x7000, TWireBytes(0x200, 0xAA), TWireBytes(0x200, 0xFF));
    const TWireBytes wexEnd = Procedure({"0E", "38 71 10 71 11", "3A 71 00 71 02 03 00 FF", "FF"});
    const TWireBytes modelWrite = Procedure({"0E", "38 71 02 71 03", "38 71 02 71 04", "FF"});
    EXPECT_EQ(rig.Download(TClientScript()
                               .Send(5100, ExecuteRequest(wexEnd, record))
                               .Send(5100, ExecuteRequest(modelWrite, record))
                               .Return(1)),
              S_FALSE);

    const auto withCleared = [](std::size_t nOffset) {
        TSegment segment{AS_USER_MEMORY, 5, 7, 0x7000, TWireBytes(0x200, 0xAA), TWireBytes(0x200, 0xFF)};
        // The offset is the address less the segment's start: 0x7110 - 0x7000 = 0x110, and the
        // second flag is that of 0x7111.
        segment.flags[nOffset] = segment.flags[nOffset + 1] = 0;
        return TImage{segment};
    };
    ExpectPasses(
        rig, {
                 {Procedure({"F0 05 00", "0E", "F0 04 03 71 10 71 11", "3A 71 00 71 02 03 00 FF", "FF"}),
                  withCleared(0x110)},
                 {Procedure({"F0 05 00", "0E", "F0 04 03 71 02 71 03", "38 71 02 71 04", "FF"}), withCleared(0x102)},
             });
    // The 3A step writes its own bytes 03 00 FF to 0x7100 to 0x7102, not the AA of the image. Of
    // the later step for 0x7102 to 0x7104 only the last address turns AA, and 0x7110 and 0x7111,
    // the last two bytes here, stay 00.
    EXPECT_EQ(rig.host.device.memory.Read(AS_USER_MEMORY, 0x7100, 0x12),
              Hex("03 00 FF 00 AA 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST(Download, TellsTheClientOfEachFailedPassAndGoesOn)
{
    TDownloadRig rig("076_386C");
    rig.installation.Set("DownloadZed3", "DelayOnFail_Bz", "120");
    // This has to precede the first download, which creates the driver, since the driver reads the
    // log switch at that moment.
    rig.installation.Set("Log", "fOn", "1");
    // Passes count from 0: the two 5201 take 0 and 1, 5302 takes 2, 5303 takes 3, the two 5304
    // take 4 to 7, 5305 takes 8, 5203 takes 9 and 5100 takes 10. The 5102 takes none.
    rig.engine.failingPasses = {0, 2, 3, 4, 7, 8, 9, 10};
    const TWireBytes execute = ExecuteRequest(Procedure({}), SegmentRecord(0, 2, 0, {1}, {1}));

    const DWORD dwStart = GetTickCount();
    DWORD dwLastFailure = 0;
    // The hook also runs after passes that succeed, but the last one, 10, fails, so the time that
    // remains is that of a failure.
    rig.engine.AfterPass = [&](std::size_t, TImage&) { dwLastFailure = GetTickCount(); };
    EXPECT_EQ(rig.Download(TClientScript()
                               .Send(5201, {}, 2)
                               .Send(5302, WriteRequest(0x100, {1}))
                               .Send(5303, ReadRequest(0x100, 0x100))
                               .Send(5304, UserWriteRequest(0x100, {1}), 2) // the read pass fails, then the write pass
                               .Send(5305, UserReadRequest(0x100, 0x100))
                               .Send(5203)
                               .Send(5100, execute)
                               .Send(5102)
                               .Return(1)),
              S_FALSE);

    // A failed pass is answered with 04 FE, and a failed read still repeats its addresses and
    // sends 00 for the one byte requested. The first 5304 reports success although its read pass 4
    // has failed, because its write pass 5 succeeds.
    EXPECT_THAT(rig.Replies(),
                ElementsAre("5201: 04 FE", "5201: 00 00", "5302: 04 FE", "5303: 00 01 00 01 00 01 04 FE 00",
                            "5304: 00 00", "5304: 04 FE", "5305: 00 01 00 00 00 01 00 00 00 01 00 00 04 FE 00",
                            "5203: 04 FE", "5100: 04 FE", "5102: 12 00 00 00"));
    // Seven lines for eight failures: the failed read pass of the first 5304 is delayed like the
    // others but gets no error line.
    EXPECT_THAT(rig.Errors(), ElementsAre("DoEibStartComm2# Error while executing EibStartComm",
                                          "DoEibWriteMemBlock2# Error while executing EibWriteMemBlock",
                                          "DoEibReadMemBlock2# Error while executing EibReadMemBlock",
                                          "DoEibWriteUserMemBlock2# Error while executing EibWriteUserMemBlock",
                                          "DoEibReadUserMemBlock2# Error while executing EibReadUserMemBlock",
                                          "DoEibResetEibBcu2# Error while executing EibResetEibBcu",
                                          "DoEibExecuteProcedure2# Error while executing EibExecuteProcedure"));
    EXPECT_THAT(rig.log.Lines(), Contains("0 TtavoHawkImpl::Wait# - Wartezeit: 120 ms").Times(8));
    // Eight waits of 120 ms make 960 ms. This counts the wait for pass 10 too, which must
    // therefore be over before the hook runs for that pass.
    EXPECT_GE(dwLastFailure - dwStart, 8U * 120);
}

// Each of the six reads takes one pass and is refused with 03 FE, yet the download goes on to the
// 5202.
TEST(Download, NeverAnswersAReadWithBytesThatWereNotReadFromItsAddresses)
{
    TDownloadRig rig;
    // Passes 3 and 5 are the second tries of the two repeated user reads. Each fault thus meets
    // one pass that succeeds and one that fails, and 03 FE takes precedence over the 04 FE of a
    // failed pass.
    rig.engine.failingPasses = {3, 5};
    rig.engine.AfterPass = [](std::size_t nPass, TImage& image) {
        // A single flag other than FF among the four is enough to refuse the whole read.
        if (nPass == 0)
            image[0].flags.back() = 0xFE;
        if (nPass == 4 || nPass == 5)
            image[0].flags.clear();
    };
    // During a download the first address of a read must equal its start. The second request has
    // 0x100 against 0x102 and the third 0x102 against 0x100, so their data would be reported under
    // the wrong address.
    EXPECT_EQ(rig.Download(TClientScript()
                               .Send(5303, ReadRequest(0x100, 0x103))
                               .Send(5303, Words({0x100, 0, 0x102, 0, 0x105}))
                               .Send(5305, Longs({0x102, 0x100, 0x103}), 2)
                               .Send(5305, UserReadRequest(0x100, 0x103), 2)
                               .Send(5202)
                               .Return(1)),
              S_FALSE);
    EXPECT_THAT(rig.Replies(), ElementsAre("5303: 03 FE", "5303: 03 FE", "5305: 03 FE", "5305: 03 FE", "5305: 03 FE",
                                           "5305: 03 FE", "5202: 00 00"));
    EXPECT_THAT(rig.Errors(), Contains("DoEibReadMemBlock2# Expected data not read").Times(1));
}

TEST(Download, ShowsItsDialogAndReportsTheClientsProgressOncePerRequest)
{
    TDownloadRig rig;
    std::vector<AnsiString> texts;
    // The texts are gathered while the client's call is still open. If no dialog is found, the
    // list stays empty and the last check fails.
    rig.engine.AfterPass = [&](std::size_t nPass, TImage&) {
        const HWND hWndDialog = FindWindowA(nullptr, "Applicationprog. programming...");
        if (nPass != 0 || !hWndDialog)
            return;
        for (const char* szClass : {"Button", "Static"})
            std::ranges::transform(Controls(hWndDialog, szClass), std::back_inserter(texts), WindowText);
    };
    EXPECT_EQ(rig.Download(TClientScript()
                               .InsideCall()
                               .Send(5201)
                               .Send(4202, RequestBlock({0, 37}))
                               .Send(4205, RequestBlock({}, {"Tabelle für Adressen"}))
                               .Send(5304, UserWriteRequest(0x100, {1}))
                               .Send(5202)
                               .Return(1)),
              S_FALSE);
    // The position from 4202 and the text from 4205 come out in one report, and the two passes of
    // the 5304 after them do not add another.
    EXPECT_THAT(rig.engine.callback.reports,
                ElementsAre("progress 0/100 1 (null)", "progress 37/100 1 Tabelle für Adressen"));
    EXPECT_THAT(texts, testing::IsSupersetOf({"Abbrechen", "1.01.005\nDimmaktor\nDA 100\nDimmen 1fach"}));
}

TEST(Download, TracesACallAndStillHandsOutTheWholeProcedure)
{
    TDownloadRig rig;
    rig.installation.Set("Log", "fOn", "1");
    // Two resets are needed because one pass both answers the previous request and starts the
    // next: the second pass traces the end of the first reset and then the beginning of the
    // second.
    rig.Prepare(TClientScript().Send(5203).Send(5203).Return(1));
    ASSERT_EQ(rig.engine.RunPass(rig.Driver()), S_OK);
    rig.log.Clear();
    ASSERT_EQ(rig.engine.RunPass(rig.Driver()), S_OK);

    std::vector<AnsiString> lines = rig.log.Lines();
    // Keeps the driver's own lines and those without a class, such as "0 Procedure:", and drops
    // the traces of other classes whose names begin with T.
    std::erase_if(lines,
                  [](const AnsiString& line) { return line.starts_with("0 T") && !line.starts_with("0 Ttavo"); });
    EXPECT_THAT(lines,
                ElementsAreArray({
                    "0 TtavoHawkImpl::MultiPassCreateImage# - Entry",
                    "0 ENTRY: Image-Input",
                    "0 Image: Segmente-Anzahl = 0",
                    "0 ENTRY: Image-Output",
                    "0 Image: Segmente-Anzahl = 0",
                    "0 TtavoHawkImpl::Auftrag# - Entry",
                    "0 TtavoHawkImpl::DoSendEibLibReturn# - Entry",
                    "0 TtavoHawkImpl::DoSendEibLibReturn# - Exit",
                    "0 TtavoHawkImpl::DoEibResetEibBcu2# - Exit [S_OK]",
                    "0 TtavoHawkImpl::Auftrag# - 'ehpWmCopyData' --> Hawk.ePhase: [FKT_EibResetEibBcu beantworten]",
                    "0 TtavoHawkImpl::WaitForPhase# - Entry: ehpAuftrag",
                    "0 TtavoHawkImpl::WaitForPhase# - Exit: ehpAuftrag [S_OK]",
                    "0 TtavoHawkImpl::DoEibResetEibBcu1# - Entry",
                    "0 TtavoHawkImpl::DoEibResetEibBcu1# - Exit [S_OK]",
                    "0 TtavoHawkImpl::Auftrag# HRESULT = S_OK",
                    "0 TtavoHawkImpl::Auftrag# - Exit",
                    "0 LOOP: Image-Input",
                    "0 Image: Segmente-Anzahl = 0",
                    "0 LOOP: Image-Output",
                    "0 Image: Segmente-Anzahl = 0",
                    "0 Procedure:",
                    "0   00000000: E0 AD 08 A7 6F C7 D3 11 B2 61 00 10 4B 09 1E 6B  Magic Number",
                    "0   00000010: 0E 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ADM1_Connect",
                    "0   00000020: 0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ADM1_Restart",
                    "0   00000030: 0D 13 88 00 00 00 00 00 00 00 00 00 00 00 00 00  ADM1_Delay",
                    "0   00000040: FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ADM1_End",
                    "0 TtavoHawkImpl::MultiPassCreateImage# - Exit [S_OK]",
                }));
    // Five entries of 16 bytes, the magic number and four steps: writing the dump has not used up
    // what the host receives.
    EXPECT_EQ(rig.engine.passes.back().procedure.size(), 80U);
    // The second reset is still unanswered here, so the remaining passes are run until the
    // client's return ends the download.
    EXPECT_EQ(rig.engine.Download(rig.Driver()), S_FALSE);
}

TEST(Download, EndsAsTheClientsCallDoesAndStopsTheClient)
{
    TDownloadRig rig;
    EXPECT_EQ(rig.Download(TClientScript().Return(0)), E_FAIL);

    // Beside these the server window posts 20 of each when it closes.
    const auto closing = [&] { return rig.client.Rows(ekClosing); };
    // Posting does not wait for the receiver, so the rows are counted only after this one has
    // arrived.
    EXPECT_TRUE(rig.client.Await("posted CL_STOP 0 from 0"));
    EXPECT_THAT(closing(), Contains("posted SV_STOP 0").Times(120));
    EXPECT_THAT(closing(), Contains("posted CL_STOP 0 from client").Times(120));

    // The driver from the first download is used again, so the switch has to take effect without a
    // new one. Had the client been called, its Return(0) would have given E_FAIL as above.
    rig.installation.Set("Switches", "CdiDoDownload2", "0");
    EXPECT_EQ(rig.Download(TClientScript().Return(0)), S_FALSE);
    EXPECT_THAT(rig.client.Entries(), IsEmpty());
}
