// Clients that die, freeze or take their time.

#include "platform/classlib/Thread.h"
#include "protocol/Results.h"
#include "tests/emulator/ServerWindowFixture.h"
#include "tests/support/Windows.h"

using namespace standin;
using namespace testing;

namespace {

class ServerLiveness : public TServerWindowFixture {
protected:
    ServerLiveness() { Set("AttemptAskClientAlive", "3"); }

    static AnsiString Unanswered(int nAttempt)
    {
        return Format("2 TFormCdiServer::PruefeClient# -ERROR- WM_USER_SV_ASKALIVE ==  false, Versuch Nr: %d",
                      nAttempt);
    }

    AnsiString Lost() const { return "2 TFormCdiServer::TimerLaufzeitTimer# -ERROR- " + LostText(); }

    /// The client is left as it is, so the next call has to get past it.
    void ExpectNextCallWorks()
    {
        Set("AttemptAskClientAlive", "30");
        EXPECT_EQ(Call({}), CDI_OK);
    }
};

TEST_F(ServerLiveness, AKilledClientIsLost)
{
    m_Block.fClientLostMessage = true;
    EXPECT_EQ(Call(TClientScript().InsideCall().Send(1000).Exit()), CDI_CANCEL);
    EXPECT_THAT(Errors(), ElementsAre(Unanswered(0), Unanswered(1), Unanswered(2), Lost()));
    EXPECT_THAT(m_Boxes.Messages(), ElementsAre(LostText()));
    ExpectNextCallWorks();
}

TEST_F(ServerLiveness, AClientThatFreezesInsideTheCallIsLost)
{
    EXPECT_EQ(Call(TClientScript().InsideCall().Freeze()), CDI_CANCEL);
    EXPECT_THAT(Errors(), ElementsAre(Unanswered(0), Unanswered(1), Unanswered(2), Lost()));
    EXPECT_THAT(m_Boxes.Boxes(), IsEmpty());
    ExpectNextCallWorks();
}

TEST_F(ServerLiveness, AClientThatFreezesOverAReplyHasRefusedItAndIsLost)
{
    EXPECT_EQ(Call(TClientScript().InsideNextReply().Freeze().Send(1000)), CDI_CANCEL);
    EXPECT_THAT(m_Boxes.Messages(), ElementsAre(EndsWith(": WM_COPYDATA failed!")));
    EXPECT_THAT(Errors(), Contains(Lost()));
}

TEST_F(ServerLiveness, OneAnswerStartsTheCountAgain)
{
    Set("AttemptAskClientAlive", "5");
    const auto nextQuestion = [&] {
        const std::size_t nAsked = m_Client.Rows(ekAlive).size();
        EXPECT_TRUE(PumpUntil([&] { return m_Client.Rows(ekAlive).size() > nAsked; }));
    };
    const auto user = [&](HWND) {
        EXPECT_TRUE(PumpUntil([&] { return !Errors().empty(); }));
        m_Client.Signal();
        EXPECT_TRUE(m_Client.Await("ACK 6000"));
        nextQuestion();
        m_Client.Signal();
    };
    TClientScript script;
    script.AnswerAlive(0).AwaitSignal().AnswerAlive(7).Send(6000).AwaitSignal().AnswerAlive(0);

    EXPECT_EQ(Call(script, user), CDI_CANCEL);

    EXPECT_THAT(Errors(), Contains(Unanswered(0)).Times(2));
    EXPECT_THAT(Errors(), Contains(Unanswered(4)).Times(1));
    EXPECT_THAT(m_Client.Rows(ekAlive), Each("ALIVE 1"));
}

TEST_F(ServerLiveness, AClientThatTakesLongOverAnAcknowledgeHasNotRefusedIt)
{
    EXPECT_EQ(Call(TClientScript().InsideNextAck().Pump(4500).Send(1000).Return(1)), CDI_OK);
    EXPECT_EQ(m_Client.Exchange(), (TRows{"CALL 1201", "ACK 1000", "REPLY 1000"}));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ServerLiveness, TheTimeInOurOwnBoxDoesNotCountAgainstTheClient)
{
    m_Boxes.SetHook([](const TBox&, HWND) { Sleep(4500); });
    // The client sends its second request while it handles the reply to the first, and refuses that acknowledge.
    TClientScript script;
    script.InsideNextReply().AnswerAcks(0).InsideNextReply().Send(4201).Send(1000).Return(1);

    EXPECT_EQ(Call(script), CDI_OK);

    EXPECT_EQ(m_Client.Exchange(), (TRows{"CALL 1201", "ACK 1000", "REPLY 1000", "ACK 4201"}));
    EXPECT_THAT(Errors(), ElementsAre(EndsWith(": WM_USER_SV_ACK failed!")));
}

TEST_F(ServerLiveness, TheClientOfAStoppedDownloadGetsTheLivenessPeriod)
{
    struct TIdleThread : TThread {
        void Execute() override {}
    } thread;
    m_Block.DownloadThread = &thread;
    std::size_t nAskedBefore = 0;
    const auto stopLater = [&](HWND) {
        EXPECT_TRUE(PumpUntil([&] { return m_Client.Rows(ekAlive).size() > 4; }));
        nAskedBefore = m_Client.Rows(ekAlive).size();
        thread.Terminate();
    };

    EXPECT_EQ(Call(TClientScript().InsideCall().AwaitSignal(), stopLater), CDI_CANCEL);

    EXPECT_GE(m_Client.Rows(ekAlive).size(), nAskedBefore + 3);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("The download has been stopped")));
}

} // namespace
