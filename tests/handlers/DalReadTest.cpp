#include "tests/handlers/RequestTest.h"

namespace {

constexpr int FIRST = 1, NEXT = 2, ONE = 3;

struct TKind {
    int nCode;
    AnsiString name;
    std::size_t nRequestSize;
    std::size_t nRecordSize;
    std::vector<AnsiString> fields;
};

const TKind KINDS[] = {
    {3100, "Device", 24, 2436, {"lDeviceId", "lLineId", "lFunctionId", "lRoomId", "lProjectId"}},
    {3101, "DeviceObject", 12, 2138, {"lDeviceObjectId", "lDeviceId"}},
    {3102, "DeviceParam", 12, 1032, {"lDeviceParameterId", "lDeviceId"}},
    {3103, "DeviceProg", 8, 3224, {"lDeviceId"}},
    {3200, "CommunicationObject", 16, 400, {"lObjectId", "lParameterId", "lProgramId"}},
    {3201, "Parameter", 16, 1524, {"lParameterId", "lParameterTypeId", "lProgramId"}},
    {3202, "SubGroupToObject", 16, 18, {"lSubGroupToObjectId", "lSubGroupId", "lDeviceObjectId"}},
    {3203, "Line", 12, 394, {"lLineId", "lAreaId"}},
    {3204, "Area", 12, 386, {"lAreaId", "lProjectId"}},
    {3300, "MainGroup", 12, 384, {"lMainGroupId", "lProjectId"}},
    {3301, "MiddleGroup", 12, 382, {"lMiddleGroupId", "lMainGroupId"}},
    {3302, "SubGroup", 14, 384, {"lSubGroupId", "lMiddleGroupId", "snSubGroupType"}},
    {3400, "Project", 8, 840, {"lProjectId"}},
    {3401, "ProgramDescription", 16, 1016, {"lObjectId", "lParameterId", "lProgramId"}},
};

bool HasNoSource(const TKind& kind)
{
    return kind.nCode == 3103 || kind.nCode == 3401;
}

TExchange Failed(const TKind& kind)
{
    return {Format("ack %d", kind.nCode), Format("reply %d: %u bytes", kind.nCode, kind.nRecordSize + 2), CL_STOP_99,
            SV_STOP_99};
}

using DalRead = RequestTest;

TEST_F(DalRead, AnswersWithTheRecordThatWasAskedFor)
{
    const auto lDevice = host.device.Id(), lProject = host.project.Id();
    const auto& object = host.device.objects[0];
    const auto& parameter = host.device.parameters[0];
    const struct {
        int nCode;
        std::vector<std::int32_t> slots;
        std::size_t nIdOffset;
        std::int32_t lId;
    } cases[] = {
        {3100, {0x10000 + ONE, lDevice, -1, -1, -1, -1}, 4, lDevice},
        {3101, {FIRST, -1, lDevice}, 1018, object.Id()},
        {3102, {FIRST, -1, lDevice}, 8, parameter.Id()},
        {3200, {ONE, object.definition.Id(), -1, -1}, 226, object.definition.Id()},
        {3201, {ONE, parameter.definition.Id(), -1, -1}, 392, parameter.definition.Id()},
        {3202, {FIRST, -1, -1, object.Id()}, 4, host.association.Id()},
        {3203, {FIRST, -1, host.area.Id()}, 4, host.line.Id()},
        {3204, {FIRST, -1, lProject}, 4, host.area.Id()},
        {3300, {FIRST, -1, lProject}, 8, host.mainGroup.Id()},
        {3301, {FIRST, -1, host.mainGroup.Id()}, 4, host.middleGroup.Id()},
        {3302, {FIRST, -1, host.middleGroup.Id(), 7}, 10, host.groupAddress.Id()},
        {3400, {ONE, lProject}, 4, lProject},
    };
    for (const auto& [nCode, slots, nIdOffset, lId] : cases) {
        SCOPED_TRACE(nCode);
        const TKind& kind = *std::ranges::find(KINDS, nCode, &TKind::nCode);
        EXPECT_THAT(Send(TTestRequest(nCode, RequestBlock(slots)).CutTo(kind.nRequestSize)),
                    ElementsAre(Format("ack %d", nCode), Format("reply %d: %u bytes", nCode, kind.nRecordSize + 2)));
        EXPECT_EQ(WordAt(link.LastReply(), 0), 0);
        EXPECT_EQ(WordAt(link.LastReply(), 2), kind.nRecordSize);
        EXPECT_EQ(LongAt(link.LastReply(), nIdOffset), lId);
    }
    EXPECT_THAT(link.TakeLines(), IsEmpty());
}

TEST_F(DalRead, EndsAWalkWithTheLastRecordOfItsOwnKindAndNoStop)
{
    Send(3204, RequestBlock({FIRST, -1, host.project.Id()}));
    Send(3204, RequestBlock({NEXT, -1, host.project.Id()}));
    Send(3400, RequestBlock({ONE, host.project.Id()}));

    EXPECT_THAT(Send(3204, RequestBlock({NEXT, -1, host.project.Id()})),
                ElementsAre("ack 3204", "reply 3204: 388 bytes"));
    EXPECT_EQ(WordAt(link.LastReply(), 0), 4);
    EXPECT_EQ(TextAt(link.LastReply(), 12), "Obergeschoß");
}

TEST_F(DalRead, ShowsARefusedAccessModeBeforeTheReplyAndTracesEveryField)
{
    for (const TKind& kind : KINDS) {
        const AnsiString handler = "TDalGet" + kind.name + "Data::";
        TExchange exchange = Failed(kind);
        if (!HasNoSource(kind))
            exchange.insert(exchange.begin() + 1, "box DalGet" + kind.name + "Data() = E_INVALIDARG");
        std::vector<AnsiString> lines = {"0 " + handler + "Execute#",
                                         "0 " + handler + "Debug# - nAccess=-1 <DalAccess = unbekannt> #-1"};
        for (std::size_t n = 0; n < kind.fields.size(); ++n)
            lines.push_back(Format("0 %sDebug# - %s=-%u", handler.c_str(), kind.fields[n].c_str(), n + 1));
        lines.push_back("0 " + handler + "Debug# - nDalResult=5 DAL_ERR");
        lines.push_back("2 " + handler + "Execute# -ERROR- DalReturn == DAL_ERR (WM_USER_CL_STOP & WM_USER_SV_STOP)");

        EXPECT_EQ(Trace(kind.nCode, RequestBlock({0xFFFF, -1, -2, -3, -4, -5})), lines);
        EXPECT_EQ(traced, exchange);
    }
}

TEST_F(DalRead, FailsWithAnEmptyRecordWhenTheBlockIsShortOrTheHostHasNoSuchData)
{
    host.calls.Clear();
    for (const TKind& kind : KINDS) {
        const std::size_t nSize = kind.nRequestSize - (HasNoSource(kind) ? 0 : 1);
        TWireBytes reply = standin::Words({5, static_cast<WORD>(kind.nRecordSize)});
        reply.resize(kind.nRecordSize + 2);

        EXPECT_EQ(Send(TTestRequest(kind.nCode, RequestBlock({ONE, host.device.Id()})).CutTo(nSize)), Failed(kind));
        EXPECT_EQ(link.LastReply(), reply);
    }
    EXPECT_THAT(host.calls.Names(), IsEmpty());
}

TEST_F(DalRead, AFailingHostStopsTheClientEvenIfItRefusesTheReply)
{
    host.calls.Fail("IArea::get_Name", E_FAIL);
    link.ReplyAnswer = 0;
    EXPECT_THAT(Send(3204, RequestBlock({ONE, host.area.Id(), host.project.Id()})),
                ElementsAre("ack 3204", "reply 3204: 388 bytes", CL_STOP_99, SV_STOP_99,
                            "memo TDalGetAreaData::Execute#: WM_COPYDATA failed!",
                            "box TDalGetAreaData::Execute#: WM_COPYDATA failed!"));
    EXPECT_EQ(WordAt(link.LastReply(), 0), 5);
}

} // namespace
