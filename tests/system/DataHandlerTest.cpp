// The host's events, through the built module's data handler to a client process.

#include "platform/host/DataPluginEvents.h"
#include "standin/rig/Rig.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace standin;

namespace {

class DataHandler : public Test, public TRig {
protected:
    void TearDown() override
    {
        EXPECT_THAT(boxes.Messages(), IsEmpty());
        EXPECT_EQ(host.References(), 0);
        EXPECT_EQ(Plugin().CanUnloadNow(), S_OK);
    }

    // Each is a new handler, as the host makes one for an event.
    auto Devices() { return Handler<IDataPluginDeviceEvent>(); }
    auto Links() { return Handler<IDataPluginDeviceGroupCommunicationEvent>(); }
    auto Files() { return Handler<IDataPluginDeviceImportExportEvent>(); }

    /// The block of the one call with this code.
    TWireBytes Call(std::uint32_t nCode) const
    {
        const std::vector blocks = client.Blocks(nCode);
        EXPECT_EQ(blocks.size(), 1u) << nCode;
        return blocks.at(0);
    }

    void SwitchOff(const char* szCall) const { installation.Set("Switches", szCall, "0"); }

    IUnknown* const pDevice = host.device.Unknown();
    IUnknown* const pTemplate = host.program.deviceTemplate.Unknown();

private:
    template <class TEvents>
    CComPtr<TEvents> Handler()
    {
        return Create<TEvents>("tavoZed3.tavoDataHandler");
    }
};

std::vector<WideString> NamesIn(SAFEARRAY* pNames)
{
    std::vector<WideString> names;
    CComBSTR name;
    for (LONG lIndex = 0; SafeArrayGetElement(pNames, &lIndex, &name) == S_OK; ++lIndex)
        names.push_back(name.Wide());
    return names;
}

} // namespace

TEST_F(DataHandler, ADeviceIsCreatedCopiedAndDeleted)
{
    EXPECT_EQ(Devices()->OnAddDevice(pDevice, pTemplate), S_OK);
    EXPECT_EQ(Devices()->OnAddDevice(host.neighbour.Unknown(), pDevice), S_OK);
    EXPECT_EQ(Devices()->OnDeleteDevice(pDevice), S_OK);

    EXPECT_THAT(client.Exchange(), ElementsAre("CALL 1100", "CALL 1605", "CALL 1101"));
    EXPECT_EQ(LongAt(Call(1100), 0), host.device.Id());
    EXPECT_EQ(TextAt(Call(1100), 16), "Dimmer Küche");
    EXPECT_EQ(LongAt(Call(1605), 2), host.neighbour.Id());
    EXPECT_EQ(LongAt(Call(1605), 6), host.device.Id());
    EXPECT_EQ(LongAt(Call(1101), 0), host.device.Id());
}

TEST_F(DataHandler, AnObjectIsLinkedAndUnlinked)
{
    TAssociation& link = host.neighbour.objects[2].Link(host.freeGroupAddress);
    client.Play(TClientScript().OnCall(1301).Return(0));

    EXPECT_EQ(Links()->OnAddAssociation(&link), S_OK);
    EXPECT_EQ(Links()->OnDeleteAssociation(&link), E_FAIL);

    for (const std::uint32_t nCode : {1300, 1301}) {
        EXPECT_EQ(LongAt(Call(nCode), 2), host.neighbour.Id());
        EXPECT_EQ(WordAt(Call(nCode), 6), 2);
        EXPECT_EQ(LongAt(Call(nCode), 8), host.freeGroupAddress.Id());
    }
}

TEST_F(DataHandler, TheClientsFileTravelsOutAndBackIn)
{
    const AnsiString name = std::to_string(host.device.Id()) + ".dat";
    const AnsiString written = installation.WorkDir() + "\\76\\" + name;
    const AnsiString archive = installation.Root() + "\\Archiv für Müller";
    WriteWholeFile(written, "what only the client knows");
    CreateDirectoryA(archive.c_str(), nullptr);
    client.Play(
        TClientScript().OnCall(1102).Send(1102, ExportAnswer(written)).OnCall(1103).Send(1103, ExportAnswer("")));
    const CComBSTR format(L"VD2"), directory(archive);

    SAFEARRAY* pNames = nullptr;
    EXPECT_EQ(Files()->OnExportDevice(pDevice, format.Get(), directory.Get(), &pNames, nullptr), S_OK);
    EXPECT_THAT(NamesIn(TSafeArray(pNames).get()), ElementsAre(ToWide(name)));
    EXPECT_EQ(ReadWholeFile(archive + "\\" + name), "what only the client knows");
    TWireBytes exportCall = Words({0, static_cast<std::uint16_t>(host.device.Id())});
    exportCall.resize(1034);
    EXPECT_EQ(Call(1102), exportCall);

    EXPECT_EQ(Files()->OnImportDevice(pDevice, nullptr, directory.Get()), S_OK);
    EXPECT_EQ(ReadWholeFile(installation.WorkDir() + "\\" + name), "what only the client knows");
    EXPECT_THAT(client.Exchange(), ElementsAre("CALL 1102", "ACK 1102", "CALL 1103", "ACK 1103"));
}

TEST_F(DataHandler, ABlobOutlivesItsCallAndItsClient)
{
    const TWireBytes blob = Words({static_cast<std::uint16_t>(host.device.Id()), 0, 6, 0, 0xFF00, 0x0000, 0x1A0D});
    client.Play(TClientScript().OnCall(1100).Send(2100, blob).Return(1).OnCall(1201).Send(2101, blob).Return(1));

    EXPECT_EQ(Devices()->OnAddDevice(pDevice, pTemplate), S_OK);
    client.Kill();
    EXPECT_EQ(EditParameters(host.device), S_OK);

    EXPECT_THAT(client.Exchange(), ElementsAre("CALL 1100", "ACK 2100", "CALL 1201", "ACK 2101", "REPLY 2101"));
    EXPECT_THAT(client.Blocks(2101), ElementsAre(blob));
}

TEST_F(DataHandler, DeviceMemoryIsWrittenAndReadLive)
{
    host.device.memory.Write(AS_STANDARD_MEMORY, 0x0104, {0x55, 0x66});
    TClientScript script;
    script.Send(5200, Words({1, 0, 0x1105})).AwaitReply();
    script.Send(5302, Words({0, 0x0100, 0x0103, 0x2211, 0x4433, 0x0101, 0x0101})).AwaitReply();
    script.Send(5303, Words({0x0100, 0, 0x0102, 0, 0x0105})).AwaitReply();
    script.Send(5202).AwaitReply();
    client.Play(script.Return(1));

    EXPECT_EQ(EditParameters(host.device), S_OK);

    EXPECT_THAT(client.Exchange(), ElementsAre("CALL 1201", "ACK 5200", "REPLY 5200", "ACK 5302", "REPLY 5302",
                                               "ACK 5303", "REPLY 5303", "ACK 5202", "REPLY 5202"));
    EXPECT_THAT(host.device.memory.Read(AS_STANDARD_MEMORY, 0x0100, 4), ElementsAre(0x11, 0x22, 0x33, 0x44));
    EXPECT_THAT(client.Blocks(5303), ElementsAre(Words({0x0100, 0x0102, 0x0105, 0, 0x4433, 0x6655})));
    EXPECT_FALSE(host.device.connection.IsConnected());
}

TEST_F(DataHandler, AnswersSomeEventsWithoutTheClient)
{
    const CComBSTR vd2(L"vd2"), vd3(L"vd3");
    IUnknown* const pLine = host.line.Unknown();
    SAFEARRAY* pNames = nullptr;

    EXPECT_EQ(Devices()->OnAddDevice(pLine, nullptr), S_OK);
    EXPECT_EQ(Devices()->OnAddDevice(pDevice, pLine), E_UNEXPECTED);
    EXPECT_EQ(Files()->OnExportDevice(pDevice, vd2.Get(), nullptr, &pNames, nullptr), S_OK);
    EXPECT_EQ(Files()->OnImportDevice(pDevice, vd3.Get(), nullptr), S_OK);

    EXPECT_EQ(Devices()->OnAddDevice(nullptr, pTemplate), E_UNEXPECTED);
    EXPECT_EQ(Devices()->OnDeleteDevice(nullptr), E_UNEXPECTED);
    EXPECT_EQ(Links()->OnAddAssociation(nullptr), E_UNEXPECTED);
    EXPECT_EQ(Links()->OnDeleteAssociation(nullptr), E_UNEXPECTED);
    EXPECT_EQ(Files()->OnExportDevice(nullptr, vd2.Get(), nullptr, &pNames, nullptr), E_UNEXPECTED);
    EXPECT_EQ(Files()->OnImportDevice(nullptr, vd3.Get(), nullptr), E_UNEXPECTED);
    EXPECT_THAT(log.Lines(), IsEmpty());

    EXPECT_EQ(Devices()->OnAddDevice(pLine, pTemplate), E_NOINTERFACE);
    EXPECT_EQ(Links()->OnAssociationSendChanged(nullptr, nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(Links()->OnGroupAddressChanged(nullptr, nullptr, nullptr), E_NOTIMPL);
    installation.Set("ZED3", "sCaption", "Another host");
    EXPECT_EQ(Files()->OnImportDevice(pDevice, nullptr, nullptr), E_UNEXPECTED);
    EXPECT_THAT(log.Lines(), ElementsAre("2 TtavoDataHandlerImpl::OnAddDevice# -ERROR- E_NOINTERFACE",
                                         "2 TtavoDataHandlerImpl::OnAssociationSendChanged# -ERROR- E_NOTIMPL",
                                         "2 TtavoDataHandlerImpl::OnGroupAddressChanged# -ERROR- E_NOTIMPL",
                                         "2 TtavoDataHandlerImpl::OnImportDevice# -ERROR- undefined Error!"));
    EXPECT_EQ(pNames, nullptr);
    EXPECT_THAT(client.Entries(), IsEmpty());
}

TEST_F(DataHandler, TakesAProductFormatOnlyByItsWholeText)
{
    const CComBSTR vd2AndMore(std::wstring_view(L"vd2\0x", 5)), vd3AndMore(std::wstring_view(L"vd3\0x", 5));
    const CComBSTR directory(installation.Root());
    client.Play(TClientScript().OnCall(1103).Send(1103, ExportAnswer("")));

    EXPECT_EQ(Files()->OnImportDevice(pDevice, vd2AndMore.Get(), directory.Get()), S_OK);
    EXPECT_EQ(Files()->OnImportDevice(pDevice, vd3AndMore.Get(), directory.Get()), S_OK);
    EXPECT_THAT(client.Exchange(), ElementsAre("CALL 1103", "ACK 1103", "CALL 1103", "ACK 1103"));
}

TEST_F(DataHandler, KeepsTheLinksOfADeletedDeviceFromTheClient)
{
    {
        const auto spDevices = Devices();
        CComPtr<IUnknown> spRefused;
        EXPECT_EQ(Plugin().Create("tavoZed3.tavoDataHandler", spRefused), E_ACCESSDENIED);

        // Even a deletion that fails is followed by those of the device's links, through a second handler.
        EXPECT_EQ(spDevices->OnDeleteDevice(host.line.Unknown()), E_NOINTERFACE);
        EXPECT_EQ(Links()->OnDeleteAssociation(&host.association), S_OK);
        EXPECT_THAT(client.Entries(), IsEmpty());
    }
    EXPECT_EQ(Links()->OnDeleteAssociation(&host.association), S_OK);
    EXPECT_THAT(client.Exchange(), ElementsAre("CALL 1301"));
}

TEST_F(DataHandler, TracesALinkAndNamesTheHostCallThatFails)
{
    const auto ownLines = [&] {
        std::vector lines = log.Lines();
        std::erase_if(lines, Matches(Not(AnyOf(HasSubstr("TtavoDataHandlerImpl"), HasSubstr("Cdi->")))));
        log.Clear();
        return lines;
    };
    installation.Set("Log", "fOn", "1");
    SwitchOff("CdiLinkObjToSubGroup");
    host.groupAddress.SetId(-1);
    const auto spLinks = Links();
    log.Clear();

    EXPECT_EQ(spLinks->OnAddAssociation(&host.association), S_OK);
    EXPECT_THAT(ownLines(),
                ElementsAre("0 TtavoDataHandlerImpl::OnAddAssociation#", "0 TtavoDataHandlerImpl::GetLinkInfos#",
                            "0 TtavoDataHandlerImpl::GetLinkInfos - shObjectNumber = 0x0000 = 0",
                            "0 TtavoDataHandlerImpl::GetLinkInfos - lSubGroupId = 0xFFFFFFFF = -1",
                            "0 TtavoDataHandlerImpl::GetLinkInfos# HRESULT = S_OK",
                            "0   Cdi->LinkObjToSubGroup(): nResult=0x00000001: 'CDI_OK'",
                            "0 TtavoDataHandlerImpl::OnAddAssociation# HRESULT = S_OK"));

    for (const char* szCall : {"IAssociation::get_Parent", "IDeviceCommunicationObject::get_Parent",
                               "get_CommunicationObject", "get_Number", "get_GroupAddress", "QueryInterface"}) {
        host.calls.Fail(szCall, E_FAIL);
        EXPECT_EQ(spLinks->OnAddAssociation(&host.association), E_FAIL) << szCall;
        EXPECT_THAT(ownLines(), IsSupersetOf({"2 TtavoDataHandlerImpl::GetLinkInfos# -ERROR- E_FAIL",
                                              "2 TtavoDataHandlerImpl::OnAddAssociation# -ERROR- E_FAIL"}));
        host.calls.Heal();
    }
    host.calls.Fail("get_CommunicationObject", S_FALSE);
    EXPECT_EQ(spLinks->OnAddAssociation(&host.association), E_POINTER);
}
