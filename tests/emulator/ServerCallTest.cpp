// The call, its end and the close, against the real client process.

#include "protocol/Results.h"
#include "standin/host/Controls.h"
#include "tests/emulator/ServerWindowFixture.h"
#include "tests/support/ReplacedImport.h"
#include "tests/support/Windows.h"

using namespace standin;
using namespace testing;

// This is the import slot through which the program calls CreateWindowExA. The 48 in its name is
// the size of the arguments in a 32-bit build, twelve of four bytes each.
extern void* g_pImportedCreateWindow asm("__imp__CreateWindowExA@48");

namespace {

using ServerCall = TServerWindowFixture;

// Read during start-up, before a test replaces the slot, so that the replacement can still reach
// the system's function.
const auto SystemCreateWindow = reinterpret_cast<decltype(&CreateWindowExA)>(g_pImportedCreateWindow);
/// The thread that the host runs on, set by the test that needs it.
DWORD g_idHostThread = 0;

template <class... TArgs>
HWND WINAPI CreateWindowOnTheHostsThreadOnly(TArgs... args)
{
    // Other threads get null, just as if the system had failed to create the window, while the
    // host's thread can still open its own windows and boxes.
    return GetCurrentThreadId() == g_idHostThread ? SystemCreateWindow(args...) : nullptr;
}

TEST_F(ServerCall, StartsTheClientServesItAndClosesWithSixtyOneMessages)
{
    EXPECT_EQ(Call(TClientScript().Send(1000).Send(6000).Return(7)), CDI_OK);

    const TWireBytes start = m_Client.Entries(ekStart).at(0).Bytes;
    EXPECT_EQ(TextAt(start, 0), "demo16b");
    // The second text starts at 8, behind the seven characters of "demo16b" and their closing
    // zero.
    EXPECT_EQ(TextAt(start, 8), m_Installation.Root() + "\\Device Maker");
    EXPECT_EQ(m_Client.Exchange(), (TRows{"CALL 1201", "ACK 1000", "REPLY 1000", "ACK 6000"}));
    // Four bytes with the lowest first: 0x4711 as 0x11, 0x47, 0, 0.
    EXPECT_EQ(m_Client.Blocks(1201).at(0), (TWireBytes{0x11, 0x47, 0, 0}));

    TRows closing;
    // Twenty rounds of three messages and the one stop that is sent after the tenth round make
    // sixty-one. That stop is entry 30, counted from zero.
    for (int nRound = 0; nRound < 20; ++nRound) {
        if (nRound == 10)
            closing.push_back("SV_STOP 0");
        closing.insert(closing.end(), {"posted SV_STOP 0", "posted ACK 0", "posted CL_STOP 0 from client"});
    }
    // The messages arrive while this thread pumps. Fewer of them would make the index accesses
    // below fail, hence the assertion.
    ASSERT_TRUE(PumpUntil([&] { return m_Client.Entries(ekClosing).size() >= closing.size(); }));
    const std::vector<TEntry> entries = m_Client.Entries(ekClosing);
    TRows rows;
    std::ranges::transform(entries, std::back_inserter(rows), RowOf);
    ASSERT_EQ(rows, closing);

    // Ten rounds 250 ms apart up to the sent stop, then ten at once; with room for a busy machine.
    const auto msBetween = [&](std::size_t nFrom, std::size_t nTo) {
        // Unsigned subtraction stays right even if the tick count wraps between the two entries.
        return entries.at(nTo).dwReceived - entries.at(nFrom).dwReceived;
    };
    for (std::size_t nRound = 1; nRound <= 10; ++nRound)
        EXPECT_GE(msBetween(3 * nRound - 3, 3 * nRound), 200u) << "round " << nRound;
    // Entry 0 opens the first round and entry 30 is the sent stop, so ten pauses lie between them:
    // 2500 ms in theory, of which 2200 are demanded. The thirty entries behind the stop must fit
    // into less than one pause.
    EXPECT_GE(msBetween(0, 30), 2200u);
    EXPECT_LT(msBetween(31, 60), 250u);

    EXPECT_THAT(m_Log.Lines(), IsEmpty());
    EXPECT_EQ(m_Installation.Get("tavoZed3", "MemoOn") + m_Installation.Get("tavoZed3", "MemoSave"), "00");
}

TEST_F(ServerCall, TheFirstEndFixesTheResult)
{
    Launch({.fEchoesStop = true});

    EXPECT_EQ(Call(TClientScript().Return(0)), CDI_CANCEL);

    // The stop comes first and settles the call as OK. The return of 0 after it would mean a
    // cancel, as the call above shows, but comes too late.
    EXPECT_EQ(Call(TClientScript().Tell(CL_STOP).Tell(CL_RETURN, 0)), CDI_OK);
    EXPECT_THAT(m_Client.Exchange(), Contains("posted SV_STOP 1"));

    const auto closeByHand = [&](HWND hWnd) {
        // Waiting for the call makes sure that the window is closed in the middle of it and not
        // before the client was reached.
        ASSERT_TRUE(m_Client.Await("CALL 1201"));
        PostMessageA(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    };
    EXPECT_EQ(Call(TClientScript().InsideCall().AwaitSignal(), closeByHand), 0);
}

TEST_F(ServerCall, RefusesFunctionsThatAreNotOffered)
{
    const std::pair<int, const char*> REFUSALS[] = {
        {1200, "FKT_CdiEditDevice: Function will be not supported by ZED3!"},
        {1400, "FKT_CdiCheckDevice"},
        {1234, "CdiFunction #0x000004D2 unknown!"},
    };
    // The unknown code appears in hexadecimal in the text: 1234 is 0x04D2. In each case the client
    // hears nothing, and box and log carry the same text.
    for (const auto& [nCode, szText] : REFUSALS) {
        m_Block.eEtsFunktion = static_cast<TEnumEtsFunktion>(nCode);
        EXPECT_EQ(Call({}), CDI_CANCEL);
        EXPECT_THAT(m_Client.Exchange(), IsEmpty());
        EXPECT_THAT(m_Boxes.Messages(), ElementsAre(szText));
        EXPECT_THAT(Errors(), ElementsAre(AnsiString("2 TFormCdiServer::Funktionsbearbeitung# -ERROR- ") + szText));
    }
}

TEST_F(ServerCall, AClientIsServedForAsLongAsItStaysInsideTheCall)
{
    Set("AttemptAskClientAlive", "3");
    // The client returns 0 but stays inside the call for another 4500 ms and then sends a request.
    // That request is still served, and the earlier return still decides the result.
    EXPECT_EQ(Call(TClientScript().InsideCall().Return(0).Pump(4500).Send(1000)), CDI_CANCEL);
    EXPECT_EQ(m_Client.Exchange(), (TRows{"CALL 1201", "ACK 1000", "REPLY 1000"}));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ServerCall, ADeletionSucceedsOnceTheClientHasLeftTheCall)
{
    m_Block.eEtsFunktion = FKT_CdiDeleteDevice;
    // For a deletion the return of 0 does not cancel, unlike in the edit call; what counts is that
    // the client has left the call. The request it sends before leaving is still served.
    EXPECT_EQ(Call(TClientScript().InsideCall().Pump(500).Send(1000).Return(0)), CDI_OK);
    EXPECT_EQ(m_Client.Exchange(), (TRows{"CALL 1101", "ACK 1000", "REPLY 1000"}));

    EXPECT_EQ(Call(TClientScript().AwaitSignal()), CDI_OK);
}

TEST_F(ServerCall, ADeletionThatCouldNotBeSentIsCancelled)
{
    // This must be set before the slot is replaced: no thread has the id 0, so otherwise the
    // host's thread would be refused its windows too.
    g_idHostThread = GetCurrentThreadId();
    const decltype(&CreateWindowExA) pRefusing = CreateWindowOnTheHostsThreadOnly;
    const TReplacedImport refusal(g_pImportedCreateWindow, reinterpret_cast<void*>(pRefusing));
    m_Block.eEtsFunktion = FKT_CdiDeleteDevice;

    EXPECT_EQ(Call({}), CDI_CANCEL);

    EXPECT_THAT(m_Client.Exchange(), IsEmpty());
    EXPECT_THAT(m_Boxes.Messages(), ElementsAre("The call could not be sent to the client."));
}

TEST_F(ServerCall, AClientMayEndTheCallWhileABoxIsOpen)
{
    std::size_t nClosingUnderTheBox = 0;
    m_Boxes.SetHook([&](const TBox&, HWND) {
        // The hook runs while the box is open. It waits until the client's return is noted and
        // then a little longer than one closing pause of 250 ms, so a closing that started too
        // early would show.
        EXPECT_TRUE(PumpUntil([&] { return m_Block.nModalResult != 0; }));
        Sleep(300);
        nClosingUnderTheBox = m_Client.Rows(ekClosing).size();
    });

    // The refused acknowledgement opens the box, and from inside that same acknowledgement the
    // client returns 1. The call ends as OK, and the request gets no reply.
    EXPECT_EQ(Call(TClientScript().InsideNextAck().Return(1).AnswerAcks(0).Send(1000)), CDI_OK);

    EXPECT_EQ(nClosingUnderTheBox, 0u);
    EXPECT_EQ(m_Client.Exchange(), (TRows{"CALL 1201", "ACK 1000"}));
    EXPECT_THAT(m_Boxes.Messages(), ElementsAre(EndsWith(": WM_USER_SV_ACK failed!")));
}

TEST_F(ServerCall, ARefusedReplyIsReportedAndMayStopTheClient)
{
    TClientScript script;
    script.Conduct.fObeysStopPair = true;
    // The refused reply leads to the stop pair with 99, which this client obeys. The call is
    // cancelled, and the Return(1) at the end of the script no longer counts.
    EXPECT_EQ(Call(script.AnswerReplies(2).Send(4202, RequestBlock({0, 50})).Return(1)), CDI_CANCEL);

    EXPECT_EQ(m_Client.Exchange(),
              (TRows{"CALL 1201", "ACK 4202", "REPLY 4202", "posted CL_STOP 99", "posted SV_STOP 99"}));
    EXPECT_THAT(m_Boxes.Messages(), ElementsAre(EndsWith(": WM_COPYDATA failed!")));
}

TEST_F(ServerCall, RequestsOfOthersAreCountedAndDropped)
{
    const auto intrude = [&](HWND hWnd) {
        ASSERT_TRUE(m_Client.Await("CALL 1201"));
        COPYDATASTRUCT request = {1000, 0, nullptr};
        const auto lRequest = reinterpret_cast<LPARAM>(&request);
        const auto wClient = reinterpret_cast<WPARAM>(m_Block.hWndClient.load());
        // The first two requests name the server window itself and no window as their sender. The
        // third message has the client's own handle but points to data that was never re-posted.
        // None of them may cause an acknowledgement.
        SendMessageA(hWnd, WM_COPYDATA, reinterpret_cast<WPARAM>(hWnd), lRequest);
        SendMessageA(hWnd, WM_COPYDATA, 0, lRequest);
        SendMessageA(hWnd, 0x2EFD, wClient, lRequest);

        request.dwData = 6000;
        // The client works in a child window here. A request from its parent window is accepted,
        // because that window belongs to the client as well.
        const HWND hWndOtherOfClient = GetParent(m_Block.hWndClient);
        SendMessageA(hWnd, WM_COPYDATA, reinterpret_cast<WPARAM>(hWndOtherOfClient), lRequest);
        m_Client.Signal();
    };
    Launch({.fChildWindow = true});

    EXPECT_EQ(Call(TClientScript().AwaitSignal().Post(0x2EFD, 0xBAD).Post(0x2EFA).Return(1), intrude), CDI_OK);

    EXPECT_EQ(m_Client.Exchange(), (TRows{"CALL 1201", "ACK 6000"}));
    // The dropped messages count too: four sent by intrude, two posted by the script and the
    // return make seven.
    EXPECT_EQ(m_Block.nMessages, 7u);
}

} // namespace
