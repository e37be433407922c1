#include "tests/handlers/RequestTest.h"

namespace {

class Change : public RequestTest {
protected:
    standin::TDeviceObject& object = host.device.objects[0];
    standin::TDeviceParameter& parameter = host.device.parameters[1];
};

TEST_F(Change, EachFlagRequestSetsAndClearsItsOwnFlag)
{
    const struct {
        int nCode;
        AnsiString operation;
        std::int32_t lId;
        VARIANT_BOOL& fFlag;
        const char* szPut;
    } cases[] = {
        {6003, "SqlSetDeviceObjectCommFlag", object.Id(), object.fCommunication, "put_CommunicationEnabled"},
        {6005, "SqlSetDeviceObjectReadFlag", object.Id(), object.fRead, "put_ReadEnabled"},
        {6006, "SqlSetDeviceObjectTransFlag", object.Id(), object.fTransmission, "put_TransmissionEnabled"},
        {6008, "SqlSetDeviceObjectUpdateFlag", object.Id(), object.fUpdate, "put_UpdateEnabled"},
        {6010, "SqlSetDeviceObjectWriteFlag", object.Id(), object.fWrite, "put_WriteEnabled"},
        {6014, "SqlSetSubGroupToObjectSendFlag", host.association.Id(), host.association.fSend, "put_Send"},
    };
    for (const auto& [nCode, operation, lId, fFlag, szPut] : cases) {
        SCOPED_TRACE(nCode);
        const AnsiString ack = Format("ack %d", nCode);
        EXPECT_THAT(Send(nCode, RequestBlock({lId, 0x100})), ElementsAre(ack, Format("reply %d: 01 00 00 00", nCode)));
        EXPECT_EQ(fFlag, VARIANT_TRUE);
        Send(nCode, RequestBlock({lId, 0x10000}));
        EXPECT_EQ(fFlag, VARIANT_FALSE);

        host.calls.Fail(szPut, E_INVALIDARG);
        EXPECT_THAT(Send(nCode, RequestBlock({lId, 1})),
                    ElementsAre(ack, "box " + operation + "() = E_INVALIDARG", Format("reply %d: 00 00 00 00", nCode),
                                CL_STOP_99, SV_STOP_99));
    }
}

TEST_F(Change, SetsAParameterAndRenamesAnObject)
{
    EXPECT_THAT(Send(4100, RequestBlock({parameter.Id(), 55, 1, 1})),
                ElementsAre("ack 4100", "reply 4100: 01 00 00 00"));
    EXPECT_EQ(parameter.value.lVal, 55);

    EXPECT_THAT(Send(4500, RequestBlock({7, object.Id()}, {"not", "this", "Tür 100%s"})),
                ElementsAre("ack 4500", "reply 4500: 01 00 00 00"));
    EXPECT_EQ(object.name, L"Tür 100%s");
}

TEST_F(Change, CreatesAGroupAddressLinksItAndUnlinksIt)
{
    Send(4103, RequestBlock({-1, 5, 6, 7}, {"Garten"}));
    const auto& created = host.project.mainGroups[2].middleGroups[0].groupAddresses[0];
    EXPECT_EQ(created.place.text, L"5/6/7");
    EXPECT_EQ(created.name, L"Garten");
    EXPECT_EQ(LongAt(link.LastReply(), 0), created.Id());

    Send(4101, RequestBlock({object.Id(), created.Id(), 1}));
    EXPECT_EQ(object.associations.Text(), L"1/1/1 5/6/7");
    EXPECT_TRUE(object.associations[1].fSend);
    EXPECT_EQ(LongAt(link.LastReply(), 0), object.associations[1].Id());

    EXPECT_THAT(Send(4102, RequestBlock({object.Id(), created.Id()})),
                ElementsAre("ack 4102", "reply 4102: 01 00 00 00"));
    EXPECT_EQ(object.associations.Text(), L"1/1/1");
}

TEST_F(Change, AGroupAddressWithTheIdZeroGetsAnEmptyReply)
{
    host.groupAddress.SetId(0);
    EXPECT_THAT(Send(4103, RequestBlock({-1, 1, 1, 1}, {""})), ElementsAre("ack 4103", "reply 4103: 0 bytes"));
    EXPECT_EQ(link.ServerBlock().CopyData.lpData, nullptr);
}

TEST_F(Change, AnUnknownIdIsAnsweredAndTheCallGoesOn)
{
    // The 16-bit results leave the high word of the link's result standing.
    const std::pair<int, const char*> cases[] = {
        {4101, "FE FF FF FF"}, {6003, "00 00 FF FF"}, {6014, "00 00 FF FF"},
        {4100, "00 00 FF FF"}, {4500, "00 00 FF FF"}, {4102, "00 00 00 00"},
    };
    for (const auto& [nCode, szReply] : cases) {
        EXPECT_THAT(Send(nCode, RequestBlock({UNKNOWN_ID, UNKNOWN_ID}, {"", "", "name"})),
                    ElementsAre(Format("ack %d", nCode), Format("reply %d: %s", nCode, szReply)));
    }
    EXPECT_THAT(link.TakeLines(), IsEmpty());
}

TEST_F(Change, ARefusingHostGivesEachCommandItsOwnBoxesResultAndStop)
{
    const TWireBytes flag = RequestBlock({object.Id(), 1});
    const TWireBytes value = RequestBlock({parameter.Id(), 1});
    const TWireBytes name = RequestBlock({0, object.Id()}, {"", "", "50%"});
    const TWireBytes newLink = RequestBlock({object.Id(), host.freeGroupAddress.Id(), 1});
    const TWireBytes oldLink = RequestBlock({object.Id(), host.groupAddress.Id()});
    const TWireBytes address = RequestBlock({-1, 1, 1, 77}, {""});
    constexpr char NAME_BOX[] = "box pSB->CdiFunction->CoSetObjectName: 50%";
    const struct {
        int nCode;
        const TWireBytes& block;
        const char* szCall;
        HRESULT hr;
        TExchange afterAck;
    } cases[] = {
        // clang-format off
        {6005, flag, "put_ReadEnabled", E_FAIL,
         {"reply 6005: 00 00 00 00", CL_STOP_99, SV_STOP_99}},
        {4100, value, "put_Value", E_FAIL,
         {"reply 4100: 00 00 00 00", CL_STOP_99, SV_STOP_99}},
        {4100, value, "put_Value", E_INVALIDARG,
         {"box CoSetDeviceParameterValueLong() = E_INVALIDARG", "reply 4100: 00 00 00 00", CL_STOP_99, SV_STOP_99}},
        {4500, name, "put_Name", E_FAIL,
         {NAME_BOX, "reply 4500: 00 00 00 00", CL_STOP_99, SV_STOP_99}},
        {4500, name, "put_Name", E_INVALIDARG,
         {NAME_BOX, "box CoSetObjectName() = E_INVALIDARG", "reply 4500: 00 00 00 00", CL_STOP_99, SV_STOP_99}},
        {4101, newLink, "Add", E_FAIL,
         {"reply 4101: FF FF FF FF"}},
        {4101, newLink, "put_Send", E_FAIL,
         {"box pSB->CdiFunction->CoLinkObjectToSubGroup() = E_FAIL", "reply 4101: FF FF FF FF"}},
        {4102, oldLink, "Delete", E_FAIL,
         {"reply 4102: 00 00 00 00"}},
        {4103, address, "Add", E_FAIL,
         {"box pSB->CdiFunction->CoCreateGroupAddres: 77", "reply 4103: FF FF FF FF"}},
        // clang-format on
    };
    for (auto [nCode, block, szCall, hr, exchange] : cases) {
        host.calls.Heal();
        host.calls.Fail(szCall, hr);
        exchange.insert(exchange.begin(), Format("ack %d", nCode));
        EXPECT_EQ(Send(nCode, block), exchange);
    }
}

std::vector<AnsiString> Lines(const AnsiString& entry, const AnsiString& debug,
                              std::initializer_list<const char*> texts)
{
    std::vector<AnsiString> lines;
    if (!entry.empty())
        lines.push_back("0 " + entry + "#");
    for (const char* szText : texts)
        lines.push_back("0 " + debug + "# - " + szText);
    return lines;
}

std::vector<AnsiString> CommandLines(const AnsiString& handler, std::initializer_list<const char*> texts)
{
    return Lines(handler + "::Execute", handler + "::Debug", texts);
}

TEST_F(Change, TracesItsFieldsAndItsResult)
{
    constexpr char NO[] = "lCoResult=0 CoResult = 0 = 0x00000000";
    const TWireBytes block = RequestBlock({-1, 0x10002, 0xFFFF, 4, 5, 6}, {"", "", ""});

    EXPECT_EQ(Trace(6010, block),
              Lines("TSql::SetDeviceObjectWriteFlag", "TSql::SetObjectFlag", {"lObjectId=-1", "bValue=2", NO}));
    EXPECT_EQ(Trace(6014, block),
              Lines("", "TSql::SetSubGroupToObjectSendFlag", {"lSubGroupToObjectId=-1", "bValue=2", NO}));
    EXPECT_EQ(Trace(4100, block),
              CommandLines("TCoSetDeviceParameterValueLong",
                           {"lDeviceParameterId=-1", "lValue=65538", "fVerbose=-1", "fRecursive=4", NO}));
    EXPECT_EQ(Trace(4101, block),
              CommandLines("TCoLinkObjectToSubGroup",
                           {"lObjectId=-1", "lSubGroupId=65538", "snSendFlag=-1", "bVerbose=4", "bCheck=5",
                            "bUpdateSubGroupsText=6", "lCoResult=-2 CoResult = -2 = 0xFFFFFFFE"}));
    EXPECT_EQ(Trace(4102, block),
              CommandLines("TCoUnlinkObjectFromSubGroup", {"lObjectId=-1", "lSubGroupId=65538", "bVerbose=-1", NO}));
    EXPECT_EQ(Trace(4500, block), CommandLines("TCoSetObjectName", {NO}));

    host.freeGroupAddress.SetId(4711);
    EXPECT_EQ(Trace(4103, RequestBlock({-1, 1, 1, 2, 5, 6}, {"Flur"})),
              CommandLines("TCoCreateGroupAddress",
                           {"lProjectId=-1", "snMainGroupAddress=1", "snMiddleGroupAddress=1", "snSubGroupAddress=2",
                            "SubGroupName='Flur'", "bVerbose=5", "bAsk=6", "lSubGroupId=4711"}));
}

} // namespace
