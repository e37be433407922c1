#include "handlers/CdiEteEib.h"

#include "platform/classlib/Thread.h"
#include "tests/support/TestLink.h"

#include <gmock/gmock.h>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::uint16_t DONE = 0, WRONG_MODE = 0xFE01;

struct TIdleThread : TThread {
    void Execute() override {}
};

class CdiEteEib : public testing::Test {
protected:
    CdiEteEib() { block.DownloadThread = &thread, block.Hawk.ePhase = ehpWait; }

    /// Runs the carrier here, and the driver's part on another thread once the request is handed over.
    void Carry(int nCode, const std::function<void()>& driverPart)
    {
        const std::jthread driver([&] {
            while (block.Hawk.ePhase != ehpAuftrag)
                Sleep(1);
            driverPart();
        });
        carrier.Execute(TTestRequest(nCode, {1, 2, 3}));
    }

    void Prepare(const std::uint16_t& wReply) { block.Hawk.Reply = BytesOf(wReply); }
    void Answer() { Prepare(DONE), block.Hawk.ePhase = ehpWmCopyData; }

    TTestLink link;
    tagServerBlock& block = link.ServerBlock();
    TIdleThread thread;
    TCdiEteEib carrier{link};
};

} // namespace

TEST_F(CdiEteEib, AStoppedDownloadNeverRepeatsAnEarlierReply)
{
    block.fLog = true;
    Carry(5202, [&] { Answer(); });
    EXPECT_THAT(link.TakeExchange(), ElementsAre("ack 5202", "reply 5202: 00 00"));
    EXPECT_THAT(link.TakeLines(), ElementsAre("0 TCdiEteEib::Execute# - Entry [FKT_EibStopComm]",
                                              "0 TCdiEteEib::Execute# - \"ehpAuftrag\" --> Hawk.ePhase",
                                              "0 TCdiEteEib::Execute# - \"ehpWait\" --> Hawk.ePhase",
                                              "0 TCdiEteEib::Execute# - Exit [FKT_EibStopComm]"));

    Carry(5302, [&] { thread.Terminate(); });
    EXPECT_THAT(link.TakeExchange(), ElementsAre("ack 5302"));
    EXPECT_EQ(block.Hawk.ePhase, ehpAuftrag);
}

TEST_F(CdiEteEib, AStoppedDownloadSendsTheReplyPreparedForThisRequestOnly)
{
    Carry(5200, [&] { Prepare(WRONG_MODE), thread.Terminate(); });
    carrier.Execute(TTestRequest(5200));
    EXPECT_THAT(link.TakeExchange(), ElementsAre("ack 5200", "reply 5200: 01 FE", "ack 5200"));
}

TEST_F(CdiEteEib, HoldsTheRequestForTheDriverAlthoughTheCallEnds)
{
    Carry(5302, [&] {
        block.nModalResult = 2;
        Sleep(200);
        EXPECT_EQ(TBlockReader(block.RequestCopyData).Read<std::uint8_t>(2), 3);
        Answer();
    });
    EXPECT_THAT(link.TakeExchange(), ElementsAre("ack 5302", "reply 5302: 00 00"));
}

TEST_F(CdiEteEib, DropsARequestWhoseAcknowledgeIsRefused)
{
    link.AckAnswer = 0;
    carrier.Execute(TTestRequest(5201));
    EXPECT_THAT(link.TakeExchange(), ElementsAre("ack 5201"));
    EXPECT_THAT(link.TakeLines(), ElementsAre("2 TCdiEteEib::Execute# -ERROR- WM_USER_SV_ACK(FKT_EibStartComm) != 1"));
    EXPECT_EQ(block.Hawk.ePhase, ehpWait);
}

TEST_F(CdiEteEib, AfterARefusedReplyNoRequestGetsThroughButTheCallCanEnd)
{
    link.ReplyAnswer = 0;
    Carry(5202, [&] { Answer(); });
    EXPECT_THAT(link.TakeLines(),
                ElementsAre("2 TCdiEteEib::Execute# -ERROR- Antwort: WM_COPYDATA(FKT_EibStopComm) != 1"));
    link.TakeExchange();

    block.nModalResult = 2;
    carrier.Execute(TTestRequest(5201));
    EXPECT_THAT(link.TakeExchange(), IsEmpty());
    EXPECT_EQ(block.Hawk.ePhase, ehpWmCopyData);
}

TEST_F(CdiEteEib, StopsTheClientOnACodeThatIsNoBusRequest)
{
    carrier.Execute(TTestRequest(5103));
    EXPECT_THAT(link.TakeExchange(), ElementsAre(CL_STOP_99, SV_STOP_99));
    EXPECT_THAT(link.TakeLines(),
                ElementsAre("2 TCdiEteEib::Execute# -ERROR- unknown TEnumEtsFunktion (0x000013EF = 5103)"));
}
