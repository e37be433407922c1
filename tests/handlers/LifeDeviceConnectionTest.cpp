#include "foundation/SprTavoZed3.h"
#include "handlers/CdiLifeDeviceConnection.h"
#include "platform/classlib/Application.h"
#include "platform/classlib/Exception.h"
#include "platform/classlib/Form.h"
#include "standin/host/MainWindow.h"
#include "standin/host/SampleHost.h"
#include "tests/support/TestLink.h"

#include <gmock/gmock.h>

using namespace testing;
using standin::TWireBytes;
using standin::Words;

namespace {

enum {
    GET_MASK = 15102,
    SET_ADDRESS = 15200,
    START = 15201,
    STOP = 15202,
    WRITE = 15302,
    READ = 15303,
    READ_USER = 15305,
};

/// Two bytes for 0x0100, then their flags.
const TWireBytes WRITE_BLOCK = Words({0x0007, 0x0100, 0x0101, 0xBBAA, 0xFFFF});

TWireBytes ReadBlock(WORD wFirst, WORD wLast)
{
    return Words({0x0007, 0xEEEE, wFirst, 0xEEEE, wLast});
}

TWireBytes UserBlock(DWORD dwFirst, DWORD dwLast)
{
    return Words({0x0007, 0x0009, LOWORD(dwFirst), HIWORD(dwFirst), LOWORD(dwLast), HIWORD(dwLast)});
}

AnsiString Line(int nLevel, const char* szMethod, const AnsiString& tail)
{
    return Format("%d TLifeDeviceConnection::%s# %s %s", nLevel, szMethod, nLevel ? "-ERROR-" : "-", tail.c_str());
}

/// Live requests in the thread's queue, as the dispatcher re-posts them: a message loop hands them to the connection.
class TQueuedRequests : public TForm {
public:
    explicit TQueuedRequests(TLifeDeviceConnection& connection) : TForm({}), m_Connection(connection) {}

    void Post(int nCode, TWireBytes block = {})
    {
        m_Requests.emplace_back(nCode, std::move(block));
        PostMessageA(Handle(), WM_USER, m_Requests.size() - 1, 0);
    }

private:
    void Dispatch(TMessage& message) override
    {
        if (message.Msg != WM_USER)
            return TForm::Dispatch(message);
        const auto& [nCode, block] = m_Requests.at(message.WParam);
        m_Connection.Execute(TTestRequest(nCode, block));
    }

    TLifeDeviceConnection& m_Connection;
    std::vector<std::pair<int, TWireBytes>> m_Requests;
};

class LifeDeviceConnection : public Test {
protected:
    LifeDeviceConnection()
    {
        LoadLanguageTexts(1033);
        link.ServerBlock().hWndEtsMain = window.Handle();
    }

    TExchange Serve(int nCode, const TWireBytes& block = {})
    {
        connection->Execute(TTestRequest(nCode, block));
        return link.TakeExchange();
    }

    standin::TSampleHost host;
    standin::TMainWindow window;
    TTestLink link{&host.device};
    const long nReferencesOfLink = host.References();
    std::optional<TLifeDeviceConnection> connection{link};
};

} // namespace

TEST_F(LifeDeviceConnection, WritesAndReadsTheDevicesMemory)
{
    host.device.memory.Write(AS_STANDARD_MEMORY, 0x0100, {1, 2, 3, 4});
    host.device.memory.Write(AS_USER_MEMORY, 0x0123FFFF, {5, 6});
    link.ServerBlock().wEibLibReturn = 0xFE01;

    // The flag of the second byte is 0, so it stays as it is.
    EXPECT_THAT(Serve(WRITE, {7, 0, 0x01, 0x01, 0x03, 0x01, 0xA1, 0xA2, 0xA3, 0xFF, 0x00, 0xFF}),
                ElementsAre("reply 5302: 00 00"));
    EXPECT_THAT(Serve(READ, ReadBlock(0x0100, 0x0103)), ElementsAre("reply 5303: 07 00 00 01 03 01 00 00 01 A1 03 A3"));
    EXPECT_THAT(Serve(READ, ReadBlock(0x0101, 0x0101)), ElementsAre("reply 5303: 07 00 01 01 01 01 00 00 A1"));
    EXPECT_THAT(Serve(READ_USER, UserBlock(0x0123FFFF, 0x01240000)),
                ElementsAre("reply 5305: 07 00 09 00 FF FF 23 01 00 00 24 01 00 00 05 06"));
    EXPECT_THAT(Serve(GET_MASK), ElementsAre("reply 5102: 21 00 00 00"));

    EXPECT_THAT(Serve(READ, ReadBlock(0x0001, 0xFFFF)), ElementsAre("reply 5303: 65543 bytes"));
    EXPECT_THAT(Serve(READ_USER, UserBlock(0, 0xFFFFF)), ElementsAre("reply 5305: 1048590 bytes"));
    EXPECT_EQ(host.calls.Count("ReadMem"), 5u);
    EXPECT_THAT(link.TakeLines(), IsEmpty());
}

TEST_F(LifeDeviceConnection, ConnectsOnFirstNeedAndAgainAfterAStop)
{
    host.calls.Clear();
    EXPECT_THAT(Serve(START), ElementsAre("reply 5201: 00 00"));
    EXPECT_THAT(Serve(STOP), ElementsAre("reply 5202: 00 00"));
    EXPECT_EQ(host.calls.Count(), 0u);

    EXPECT_THAT(Serve(SET_ADDRESS), ElementsAre("reply 5200: 00 00"));
    Serve(WRITE, WRITE_BLOCK);
    EXPECT_THAT(Serve(STOP), ElementsAre("reply 5202: 00 00"));
    EXPECT_EQ(host.References(), nReferencesOfLink);

    Serve(READ, ReadBlock(0, 0));
    connection.reset();
    EXPECT_THAT(host.calls.Names(),
                ElementsAre(EndsWith("GetLifeDeviceConnection"), EndsWith("::Connect"), EndsWith("WriteMem"),
                            EndsWith("Disconnect"), EndsWith("GetLifeDeviceConnection"), EndsWith("::Connect"),
                            EndsWith("ReadMem")));
    EXPECT_EQ(host.References(), nReferencesOfLink);
}

TEST_F(LifeDeviceConnection, RequestsThatComeInDuringTheSetUpWaitForItsConnection)
{
    TQueuedRequests queue(*connection);
    queue.Post(READ, ReadBlock(0x0100, 0x0101));
    queue.Post(STOP);
    host.device.connection.WhileConnecting = [] { ProcessMessages(); };
    host.calls.Clear();

    // They are served after the request that sets up, in the order in which they came: the read finds the bytes
    // just written.
    EXPECT_THAT(Serve(WRITE, WRITE_BLOCK),
                ElementsAre("reply 5302: 00 00", "reply 5303: 07 00 00 01 01 01 00 00 AA BB", "reply 5202: 00 00"));
    EXPECT_THAT(host.calls.Names(), ElementsAre(EndsWith("GetLifeDeviceConnection"), EndsWith("::Connect"),
                                                EndsWith("WriteMem"), EndsWith("ReadMem"), EndsWith("Disconnect")));
    EXPECT_FALSE(host.device.connection.IsConnected());
    EXPECT_EQ(host.References(), nReferencesOfLink);
}

TEST_F(LifeDeviceConnection, ARequestThatComesInBehindAWaitingOneWaitsToo)
{
    TQueuedRequests queue(*connection);
    queue.Post(READ, ReadBlock(0x0100, 0x0101));
    host.device.connection.WhileConnecting = [] { ProcessMessages(); };
    host.device.connection.WhileWriting = [&] {
        queue.Post(STOP);
        ProcessMessages();
    };

    EXPECT_THAT(Serve(WRITE, WRITE_BLOCK),
                ElementsAre("reply 5302: 00 00", StartsWith("reply 5303: "), "reply 5202: 00 00"));
    EXPECT_FALSE(host.device.connection.IsConnected());
}

TEST_F(LifeDeviceConnection, RequestsThatWaitAreServedAlsoWhenTheRequestThatSetsUpThrows)
{
    TQueuedRequests queue(*connection);
    queue.Post(READ, ReadBlock(0x0100, 0x0100));
    host.device.connection.WhileConnecting = [] { ProcessMessages(); };
    host.calls.Fail("get_Mask", S_OK);

    EXPECT_THROW(Serve(GET_MASK), Exception);
    EXPECT_THAT(link.TakeExchange(), ElementsAre(StartsWith("reply 5303: ")));
}

TEST_F(LifeDeviceConnection, AWaitingRequestThatThrowsDoesNotHoldUpThoseBehindIt)
{
    TQueuedRequests queue(*connection);
    queue.Post(GET_MASK);
    queue.Post(STOP);
    host.device.connection.WhileConnecting = [] { ProcessMessages(); };
    host.calls.Fail("get_Mask", S_OK);

    EXPECT_THROW(Serve(READ, ReadBlock(0x0100, 0x0100)), Exception);
    EXPECT_THAT(link.TakeExchange(), ElementsAre(StartsWith("reply 5303: "), "reply 5202: 00 00"));
    EXPECT_FALSE(host.device.connection.IsConnected());
}

TEST_F(LifeDeviceConnection, AFailedSetUpIsShownAndLeavesNothingHeld)
{
    const AnsiString noProcedure = "box Connection establishment to Device failed.";
    link.ServerBlock().hWndEtsMain = nullptr;
    EXPECT_THAT(Serve(SET_ADDRESS), ElementsAre(noProcedure));
    link.ServerBlock().hWndEtsMain = window.Handle();
    window.fOffersProcedure = false;
    for (const int nCode : {GET_MASK, WRITE, READ, READ_USER})
        EXPECT_THAT(Serve(nCode), ElementsAre(noProcedure)) << nCode;
    EXPECT_THAT(link.TakeLines(), IsEmpty());
    window.fOffersProcedure = true;

    const struct {
        const char* szCall;
        HRESULT hr;
        const char* szBox;
        const char* szLine;
        const char* szDetails;
    } failures[] = {
        {"GetLifeDeviceConnection", E_FAIL, "box Connection could not be", "GetLifeDeviceConnection: hr = E_FAIL",
         "GetLifeDeviceConnection: hr = E_FAIL"},
        {"GetLifeDeviceConnection", S_OK, "box Connection could not be", "GetLifeDeviceConnection: hr = S_OK",
         "GetLifeDeviceConnection: hr = S_OK"},
        {"Connect", E_FAIL, "box No bus access", "m_spDeviceManagment->Connect()",
         "GetLifeDeviceConnection: hr = E_FAIL"},
    };
    for (const auto& failure : failures) {
        host.calls.Fail(failure.szCall, failure.hr);
        EXPECT_THAT(Serve(SET_ADDRESS), ElementsAre(StartsWith(failure.szBox)));
        EXPECT_THAT(link.TakeLines(), ElementsAre(StartsWith(Line(2, "ggfCreateDeviceManagment", failure.szLine))));
        EXPECT_THAT(link.Boxes.Boxes().back().Details, StartsWith(failure.szDetails));
        EXPECT_EQ(host.References(), nReferencesOfLink);
        host.calls.Heal();
    }

    EXPECT_THAT(Serve(SET_ADDRESS), ElementsAre("reply 5200: 00 00"));
    EXPECT_TRUE(host.device.connection.IsConnected());
}

TEST_F(LifeDeviceConnection, AFailedBusCallGetsNoReplyUnlessItIsTheDisconnect)
{
    for (const char* szCall : {"WriteMem", "ReadMem", "Disconnect"})
        host.calls.Fail(szCall, E_FAIL);

    EXPECT_THAT(Serve(WRITE, WRITE_BLOCK), ElementsAre("box m_spDeviceManagment->WriteMem"));
    EXPECT_THAT(Serve(READ, ReadBlock(0, 1)), IsEmpty());
    EXPECT_THAT(Serve(READ_USER, UserBlock(0, 1)), IsEmpty());
    EXPECT_THAT(Serve(STOP), ElementsAre("box disconnect device", "reply 5202: 00 00"));
    EXPECT_THAT(link.TakeLines(),
                ElementsAre(Line(2, "DoEibWriteMemBlock", "m_spDeviceManagment->WriteMem"),
                            Line(2, "DoEibReadMemBlock", "m_spDeviceManagment->ReadMem(AS_STANDARD_MEMORY)"),
                            Line(2, "DoEibReadUserMemBlock", "m_spDeviceManagment->ReadMem(AS_USER_MEMORY)"),
                            Line(2, "DoEibStopComm", "m_spDeviceManagment->Disconnect()")));
    EXPECT_EQ(host.References(), nReferencesOfLink);
}

TEST_F(LifeDeviceConnection, AMaskThatCannotBeReadIsThrown)
{
    for (const auto& [szCall, hr] :
         {std::pair{"get_ApplicationProgram", S_FALSE}, {"get_Mask", S_OK}, {"get_Version", S_FALSE}}) {
        host.calls.Fail(szCall, hr);
        EXPECT_THAT([&] { Serve(GET_MASK); },
                    ThrowsMessage<Exception>(AllOf(StartsWith("TLifeDeviceConnection::DoEibGetRomMask#"),
                                                   HasSubstr(Format(": Funktion %s = S_FALSE", szCall)))));
        host.calls.Heal();
    }
    EXPECT_THAT(link.TakeExchange(), IsEmpty());
}

TEST_F(LifeDeviceConnection, BadRequestsStopTheClientBeforeTheyReachTheDevice)
{
    const struct {
        int nCode;
        TWireBytes block;
        size_t nMissing;
        const char* szReason;
    } requests[] = {
        {15203, {}, 0, "unknown TEnumEtsFunktion (0x00003B63 = 15203)"},
        {15304, UserBlock(0, 1), 0, "unknown TEnumEtsFunktion (0x00003BC8 = 15304)"},
        {WRITE, WRITE_BLOCK, 1, "too short for its flags"},
        {WRITE, WRITE_BLOCK, 5, "too short for its fields"},
        {WRITE, Words({0, 0x0101, 0x0100}), 0, "reversed"},
        {WRITE, Words({0, 0x0000, 0xFFFF}), 0, "too long"},
        {READ, ReadBlock(0, 1), 1, "too short"},
        {READ, ReadBlock(1, 0), 0, "reversed"},
        {READ, ReadBlock(0, 0xFFFF), 0, "too long"},
        {READ_USER, UserBlock(0, 1), 1, "too short"},
        {READ_USER, UserBlock(5, 4), 0, "reversed"},
        {READ_USER, UserBlock(0, 0x100000), 0, "more than its address space"},
        {READ_USER, UserBlock(0, 0xFFFFFFFF), 0, "more than its address space"},
    };
    for (const auto& [nCode, block, nMissing, szReason] : requests) {
        SCOPED_TRACE(Format("%d %s", nCode, szReason));
        connection->Execute(TTestRequest(nCode, block).CutTo(block.size() - nMissing));
        EXPECT_THAT(link.TakeExchange(), ElementsAre(CL_STOP_99, SV_STOP_99));
        EXPECT_THAT(link.TakeLines(), ElementsAre(AllOf(StartsWith(Line(2, "Execute", "")), HasSubstr(szReason))));
    }
    EXPECT_EQ(host.calls.Count("ReadMem") + host.calls.Count("WriteMem"), 0u);
}

TEST_F(LifeDeviceConnection, TracesARequestWhoseReplyIsRefused)
{
    link.ServerBlock().fLog = true;
    link.ReplyAnswer = 0;
    const auto setUp = [](const char* szTail) { return StartsWith(Line(0, "ggfCreateDeviceManagment", szTail)); };
    const auto read = [](const char* szTail) { return Line(0, "DoEibReadMemBlock", szTail); };

    EXPECT_THAT(Serve(READ, ReadBlock(0x0100, 0x010F)), ElementsAre("reply 5303: 24 bytes", CL_STOP_99, SV_STOP_99));
    EXPECT_THAT(link.TakeLines(),
                ElementsAre(StartsWith(Line(0, "Execute", "Entry [FKT2_EibReadMemBlock")), read("Entry"),
                            setUp("Entry"), setUp("TLifeDeviceConnection: Interface ermitteln start)"),
                            setUp("GETLIFEDEVICECONNECTION SendMessage beendet"),
                            setUp("GetLifeDeviceConnection: hr = S_OK"),
                            setUp("TLifeDeviceConnection: Interface ermitteln ende)"),
                            setUp("TLifeDeviceConnection: Connect start)"), setUp("GetLifeDeviceConnection: hr = S_OK"),
                            setUp("TLifeDeviceConnection: Connect ende)"),
                            read("wBufAddr:0x0007 wMemStart:0x0100 wMemEnd:0x010F wSegSize=0x0010"),
                            read("Ausgelesene Speicherbereich: wMemStart = 0x0100 wMemEnde = 0x010F wSegSize = 0x0010"),
                            Line(2, "DoEibReadMemBlock", "lResult != true(WM_USER_CL_STOP & WM_USER_SV_STOP)"),
                            read("Exit"), StartsWith(Line(0, "Execute", "Exit [FKT2_EibReadMemBlock"))));
}
