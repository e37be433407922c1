// What the host gets, and is left with, when a client fails it. The server window's own tests check the texts.

#include "standin/host/Controls.h"
#include "standin/rig/Rig.h"
#include "tests/support/Windows.h"

#include <gmock/gmock.h>

using namespace standin;
using namespace testing;

namespace {

class MisbehavingClient : public Test, protected TRig {
protected:
    /// The client reads the project and opens the progress dialog, so that there is something to leave behind.
    TClientScript Working() { return TClientScript().InsideCall().Send(4200).Send(3400, ProjectRequest()); }
    TWireBytes ProjectRequest() { return RequestBlock({3, host.project.Id()}); }

    void SetAttempts(const char* szCount) const { installation.Set("tavoZed3", "AttemptAskClientAlive", szCount); }
    void SetStartTimeOut(const char* szTime) const { installation.Set("Timeout", "TimeOutStartClient", szTime); }

    HRESULT Call(const TClientScript& script)
    {
        client.Play(script);
        client.Forget();
        boxes.Clear();
        const HRESULT hr = EditParameters(host.device);
        EXPECT_EQ(host.References(), 0);
        EXPECT_THAT(Controls(nullptr, WC_DIALOG), IsEmpty());
        EXPECT_TRUE(IsWindowEnabled(mainWindow.Handle()));
        return hr;
    }

    /// The client is left as it is, so the next call has to get past it.
    void ExpectNextCallWorks()
    {
        SetAttempts("30");
        SetStartTimeOut("60000");
        EXPECT_EQ(Call(Working().Return(1)), S_OK);
        EXPECT_THAT(client.Exchange(), Contains("REPLY 3400"));
        EXPECT_THAT(boxes.Messages(), IsEmpty());
    }
};

TEST_F(MisbehavingClient, IsMissingAndThenStartsLate)
{
    const AnsiString exe = installation.ClientExe(), away = exe + ".away";
    ASSERT_TRUE(MoveFileA(exe.c_str(), away.c_str()));
    EXPECT_EQ(Call({}), E_NOTIMPL);
    EXPECT_THAT(boxes.Messages(), ElementsAre(EndsWith(": " + exe)));

    ASSERT_TRUE(MoveFileA(away.c_str(), exe.c_str()));
    TClientScript late = Working().Return(1);
    late.Conduct.nStartDelay = 2500;
    EXPECT_EQ(Call(late), S_OK);
    ExpectNextCallWorks();
}

TEST_F(MisbehavingClient, NeverAnswers)
{
    SetStartTimeOut("1500");
    TClientScript deaf;
    deaf.Conduct.nIgnoredSearches = INFINITE;
    EXPECT_EQ(Call(deaf), E_FAIL);
    EXPECT_THAT(boxes.Messages(), ElementsAre(EndsWith(" " + installation.ClientExe())));
    ExpectNextCallWorks();
}

TEST_F(MisbehavingClient, DiesOrFreezesInMidCall)
{
    SetAttempts("3");
    for (const TClientScript& script : {Working().Exit(), Working().Freeze()}) {
        EXPECT_EQ(Call(script), E_FAIL);
        EXPECT_THAT(client.Exchange(), Contains("REPLY 3400"));
    }
    ExpectNextCallWorks();
}

TEST_F(MisbehavingClient, RefusesAnAcknowledgeAndThenAReply)
{
    TClientScript script = Working();
    script.AnswerAcks(0).Send(3400, ProjectRequest());
    script.AnswerAcks(1).AnswerReplies(0).Send(3400, ProjectRequest()).Return(0);

    EXPECT_EQ(Call(script), E_FAIL);

    EXPECT_THAT(boxes.Messages(), ElementsAre(HasSubstr("WM_USER_SV_ACK failed!"), HasSubstr("WM_COPYDATA failed!")));
    ExpectNextCallWorks();
}

TEST_F(MisbehavingClient, EndsTheCallWhileABoxIsOpen)
{
    // Posted messages come ahead of the timer, so a question asked under the box follows the client's end.
    boxes.SetHook([&](const TBox&, HWND) {
        const std::size_t nAsked = client.Rows(ekAlive).size();
        EXPECT_TRUE(PumpUntil([&] { return client.Rows(ekAlive).size() > nAsked; }));
        EXPECT_THAT(client.Rows(ekClosing), IsEmpty());
    });

    EXPECT_EQ(Call(Working().InsideNextAck().Return(1).AnswerAcks(0).Send(3400, ProjectRequest())), S_OK);

    EXPECT_THAT(boxes.Messages(), ElementsAre(HasSubstr("WM_USER_SV_ACK failed!")));
    ExpectNextCallWorks();
}

} // namespace
